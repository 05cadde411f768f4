#pragma once
// The list document laid out a page at a time: each page is a small text document of its own
// paragraphs (the title, an empty paragraph, the rows, and an empty paragraph and the total line
// when the document shows times), so a list of any length never sits whole in one layout. A
// paragraph that does not fit in what is left of a page starts the next one; a paragraph taller
// than a whole page stands alone and runs over as many pages as it needs.

#include <QFont>
#include <QSizeF>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>
#include <vector>

#include "listgen/documento_lista.h"

class QPaintDevice;

namespace korvan {

class interacao;

QFont fonte_tahoma(int pontos);

// One page's text document, filled paragraph by paragraph.
class pagina_lista {
  public:
    // "area": the width and the body height of a page on "dispositivo"; "total": the total line
    // (linha_total), reckoned once for the whole list.
    pagina_lista(const documento_lista& documento, const QString& total, QPaintDevice* dispositivo,
                 QSizeF area);
    // Appends the paragraphs from "de" up to "ate" (not included), laid out once together.
    void acrescentar(int de, int ate);
    // The position on this page of the first paragraph that does not fit whole on the first
    // page, or -1 when all do.
    int primeiro_que_nao_cabe();
    // The pages the paragraphs take; more than one only when they do not fit.
    int paginas() const { return texto_.pageCount(); }
    QTextDocument& texto() { return texto_; }

  private:
    void acrescentar(int paragrafo);
    void acrescentar_linha(int linha);

    const documento_lista& documento_;
    const QString& total_;
    QTextDocument texto_;
    QTextCursor cursor_;
    QTextCharFormat titulo_;
    QTextCharFormat trecho_;
    qreal altura_;
    int quantidade_ = 0;
};

// Where each page starts: the first paragraph of every page document, and the pages they make.
struct paginacao_lista {
    QString total;             // the total line, empty when the document shows no times
    std::vector<int> inicios;  // first paragraph of each page document, then the paragraph count
    int paginas = 0;
};

// Lays every paragraph out once to find the page breaks; keeps one page in memory at a time.
paginacao_lista paginar(const documento_lista& documento, QPaintDevice* dispositivo, QSizeF area,
                        interacao* ui);

// The page document of page document number "indice" of the pagination.
std::unique_ptr<pagina_lista> montar_pagina(const documento_lista& documento,
                                            const paginacao_lista& paginacao, int indice,
                                            QPaintDevice* dispositivo, QSizeF area);

}  // namespace korvan
