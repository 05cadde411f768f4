#pragma once
// Icons of the program's actions: the desktop's icon theme when it has the icon, otherwise our own
// drawing, an SVG file compiled into the program (resources/icones/), sharp at any size.

#include <QIcon>
#include <QString>
#include <functional>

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
    texto,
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
inline constexpr desenho_icone ultimo_desenho = desenho_icone::refazer;

// The resource path of our drawing, ":/icones/<name>.svg".
QString arquivo_icone(desenho_icone desenho);

// Our drawing alone, whatever the theme holds.
QIcon icone_proprio(desenho_icone desenho);

// An icon that "achar" gives the first time it is drawn or measured, never before; it is never
// null, so "achar" must give a picture.
QIcon icone_adiado(std::function<QIcon()> achar);

// The theme icon "nome_tema", or our drawing when the theme lacks it (looked up when first drawn).
QIcon icone_acao(const QString& nome_tema, desenho_icone desenho);

// Image N of the main window's 16-pixel image list, as the list window's combo boxes name them:
// 23 artist, 24 title, 25 track, 26 ascending, 27 descending; an empty icon for any other N.
QIcon imagem_lista_principal(int indice);
