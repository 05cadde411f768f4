#pragma once
// The writers of the generated list that need nothing but text: the framed text file, the HTML
// page and the RTF document; and the unformatted list of the main window's track rows.

#include <QStringList>
#include <functional>

#include "listgen/escritor_lista.h"

namespace korvan {

class tabela_traducao;

// Text file: two empty lines, a rule of 86 hyphens, the centred title, the rule, an empty line,
// one line per row by the template's pattern, two empty lines; every line indented by three
// blanks and ended by CR LF; Windows-1252, or UTF-8 with a byte-order mark when a character does
// not fit.
class escritor_txt : public escritor_lista {
  public:
    formato_exportacao formato() const override;
    void escrever(const documento_lista& documento, QIODevice& saida, interacao* ui) const override;
    // The lines of the file, without their line ends.
    static QStringList linhas(const documento_lista& documento, interacao* ui = nullptr);
    // Each line of the file, in order, to "receber".
    static void produzir(const documento_lista& documento, interacao* ui,
                         const std::function<void(const QString&)>& receber);
    // The title trimmed and padded on both sides to stand centred over the 86-character rule.
    static QString titulo_centralizado(const QString& titulo);
};

// HTML page with a style sheet of the three colours, the title and one paragraph of coloured
// spans per row. Texts are escaped; characters beyond Latin-1 become numeric character
// references, so the page keeps its declared 8-bit encoding.
class escritor_html : public escritor_lista {
  public:
    formato_exportacao formato() const override;
    void escrever(const documento_lista& documento, QIODevice& saida, interacao* ui) const override;
    static QStringList linhas(const documento_lista& documento, interacao* ui = nullptr);
    static void produzir(const documento_lista& documento, interacao* ui,
                         const std::function<void(const QString&)>& receber);
};

// RTF document: a red 20-point bold italic centred title, an empty centred paragraph, then one
// left-aligned paragraph of coloured 20-point runs per row.
class escritor_rtf : public escritor_lista {
  public:
    formato_exportacao formato() const override;
    void escrever(const documento_lista& documento, QIODevice& saida, interacao* ui) const override;
};

// CSV file for spreadsheets (RFC 4180): a header line, then number, artist, title and playing
// time (h:mm:ss, empty when the document shows none) of every row; fields quoted when they hold
// a comma, a quote or a line break, quotes doubled, lines ended by CR LF; UTF-8 with a
// byte-order mark, by which spreadsheets tell UTF-8.
class escritor_csv : public escritor_lista {
  public:
    // "lerid" gives the column names.
    explicit escritor_csv(const tabela_traducao& lerid) : lerid_(lerid) {}
    formato_exportacao formato() const override;
    void escrever(const documento_lista& documento, QIODevice& saida, interacao* ui) const override;

  private:
    const tabela_traducao& lerid_;
};

// The unformatted list: "number. title" of every track row exactly as stored, one line each.
QStringList linhas_sem_formatacao(const QStringList& linhas_faixa, interacao* ui = nullptr);
// The file of the unformatted list, encoded as the text file is.
QByteArray gerar_sem_formatacao(const QStringList& linhas_faixa, interacao* ui = nullptr);
void escrever_sem_formatacao(const QStringList& linhas_faixa, QIODevice& saida,
                             interacao* ui = nullptr);
// Its file type (the text file's, without the waiting window).
formato_exportacao formato_sem_formatacao();

}  // namespace korvan
