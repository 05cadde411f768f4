#pragma once
// The list document that every writer renders: the title as typed, the generated rows, the
// export template and the three colours. The eight templates give each row both as a text
// pattern (the text file) and as coloured runs (HTML, RTF, PDF).

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

#include "listgen/duracoes.h"
#include "listgen/gerar_lista.h"

namespace korvan {

class tabela_traducao;

// A 24-bit colour.
struct cor_rgb {
    std::uint8_t vermelho = 0;
    std::uint8_t verde = 0;
    std::uint8_t azul = 0;

    // "#RRGGBB" with upper-case hexadecimal digits.
    QString texto() const;
    // Reads "#RRGGBB" (either case); false when the text is not one.
    static bool ler(const QString& texto, cor_rgb* cor);
    bool operator==(const cor_rgb& o) const {
        return vermelho == o.vermelho && verde == o.verde && azul == o.azul;
    }
};

// Which of the three colours a run is painted in.
enum class cor_trecho { faixa, artista, musica };

// One run of text in one colour.
struct trecho {
    QString texto;
    cor_trecho cor;
};

constexpr int quantidade_modelos = 8;

struct documento_lista {
    QString titulo;      // as typed, not trimmed
    QStringList linhas;  // list rows, in list order
    int modelo = 0;      // export template, 0 to 7
    cor_rgb cor_faixa;
    cor_rgb cor_artista;
    cor_rgb cor_musica;
    // Playing times: shown after each row whose track number has one, and as a total line made
    // by "formato_total" (a format with one "%s") at the end.
    bool mostrar_duracoes = false;
    duracoes_faixas duracoes;
    QString formato_total;
    bool compacto = false;  // PDF only: smaller type, about twice the rows on a page

    const cor_rgb& cor(cor_trecho qual) const;
};

// The text pattern of a template, such as "[faixa]. [artista] - [musica]". Template numbers
// outside 0 to 7 are taken as 0.
QString padrao_modelo(int modelo);
// The pattern filled for one row: "[faixa]", then "[artista]", then "[musica]" replaced, one
// after the other over the growing text, by the trimmed fields.
QString texto_linha(int modelo, const linha_lista& linha);
// The coloured runs of one row; joined they give texto_linha.
QVector<trecho> trechos_linha(int modelo, const linha_lista& linha);

// The row's playing time as shown, or empty text when the document shows none or the row's
// track has none.
QString duracao_da_linha(const documento_lista& documento, const linha_lista& linha);
// The runs and the text of a row as the document shows it: the template's (trechos_linha,
// texto_linha), then the playing time in brackets, in the track number's colour.
QVector<trecho> trechos_documento(const documento_lista& documento, const linha_lista& linha);
QString texto_documento(const documento_lista& documento, const linha_lista& linha);
// The total line after the rows ("Tempo total: 1:02:03", the times of the rows added up), or
// empty text when the document shows no times.
QString linha_total(const documento_lista& documento);

// The item text of a template in the window's combo box (its format filled with the column names
// of the language), and the index of its image in the main window's 16-pixel image list.
QString texto_item_modelo(int modelo, const tabela_traducao& lerid);
int imagem_modelo(int modelo);

}  // namespace korvan
