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
    desfazer,
    refazer,
};

// The theme icon "nome_tema", or our drawing when the theme lacks it.
QIcon icone_acao(const QString& nome_tema, desenho_icone desenho);

// Our drawing alone, at the given size in pixels.
QPixmap desenhar_icone(desenho_icone desenho, int tamanho);
