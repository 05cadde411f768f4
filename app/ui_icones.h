#pragma once
// Icons of the main window's actions: the desktop's icon theme when it has the icon, otherwise a
// small drawing of our own at 16, 24 and 32 pixels.

#include <QIcon>
#include <QString>

enum class desenho_icone {
    novo,
    salvar,
    abrir,
    adicionar,
    remover,
    descer,
    subir,
    copiar,
    lista,
    ajuda,
    reproduzir,
    substituir,
    renomear,
    localizar,
    mover,
    auto_renomear,
    estrutura,
    selecionar_tudo,
    idioma,
    sobre,
    sair,
    faixa,
    artista,
    musica,
    crescente,
    decrescente,
    desfazer,
    refazer,
};

// The theme icon "nome_tema", or our drawing when the theme lacks it.
QIcon icone_acao(const QString& nome_tema, desenho_icone desenho);

// Image N of the main window's 16-pixel image list, as the list window's combo boxes name them:
// 23 artist, 24 title, 25 track, 26 ascending, 27 descending; an empty icon for any other N.
QIcon imagem_lista_principal(int indice);

// Our drawing alone, at the given size in pixels.
QPixmap desenhar_icone(desenho_icone desenho, int tamanho);
