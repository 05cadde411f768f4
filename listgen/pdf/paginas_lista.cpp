#include "listgen/pdf/paginas_lista.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlockFormat>
#include <algorithm>

#include "platform/interacao.h"

namespace korvan {

namespace {

constexpr int pontos_documento = 20;
// The compact list: about twice the rows on a page.
constexpr int pontos_compacto = 11;
constexpr int pontos_titulo_compacto = 14;

// The paragraphs in their order: the title, an empty paragraph, the rows, and with times an
// empty paragraph and the total line.
constexpr int paragrafo_titulo = 0;
constexpr int primeira_linha = 2;

// An empty list still has its (empty) row paragraph, as the rich-text document always had.
int quantidade_linhas(const documento_lista& documento) {
    return std::max(static_cast<int>(documento.linhas.size()), 1);
}

int quantidade_paragrafos(const documento_lista& documento, const QString& total) {
    return primeira_linha + quantidade_linhas(documento) + (total.isEmpty() ? 0 : 2);
}

QColor cor_qt(const cor_rgb& c) {
    return QColor(c.vermelho, c.verde, c.azul);
}

QTextBlockFormat alinhado(Qt::Alignment alinhamento) {
    QTextBlockFormat f;
    f.setAlignment(alinhamento);
    return f;
}

}  // namespace

QFont fonte_tahoma(int pontos) {
    QFont f(QStringLiteral("Tahoma"), pontos);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

// The red bold italic centred title and then left-aligned paragraphs of coloured runs, every
// paragraph 20 points (11, under a 14-point title, in a compact document).
pagina_lista::pagina_lista(const documento_lista& documento, const QString& total,
                           QPaintDevice* dispositivo, QSizeF area)
    : documento_(documento), total_(total) {
    const int pontos_linhas = documento.compacto ? pontos_compacto : pontos_documento;
    texto_.setUndoRedoEnabled(false);
    texto_.setDefaultFont(fonte_tahoma(pontos_linhas));
    texto_.setDocumentMargin(0);
    texto_.documentLayout()->setPaintDevice(dispositivo);
    texto_.setPageSize(area);
    cursor_ = QTextCursor(&texto_);

    titulo_.setFontPointSize(documento.compacto ? pontos_titulo_compacto : pontos_documento);
    titulo_.setForeground(QColor(255, 0, 0));
    titulo_.setFontWeight(QFont::Bold);
    titulo_.setFontItalic(true);
    trecho_.setFontPointSize(pontos_linhas);
    trecho_.setFontWeight(QFont::Normal);
    trecho_.setFontItalic(false);
}

void pagina_lista::acrescentar(int paragrafo) {
    // A new paragraph takes the character format of the text before it, as the empty paragraph
    // under the title takes the title's size.
    if (quantidade_ > 0) cursor_.insertBlock();
    ++quantidade_;
    if (paragrafo == paragrafo_titulo) {
        cursor_.setBlockFormat(alinhado(Qt::AlignHCenter));
        cursor_.insertText(documento_.titulo, titulo_);
        return;
    }
    if (paragrafo < primeira_linha) {
        if (quantidade_ == 1) {
            cursor_.setBlockFormat(alinhado(Qt::AlignHCenter));
            cursor_.setBlockCharFormat(titulo_);
        }
        return;
    }
    cursor_.setBlockFormat(alinhado(Qt::AlignLeft));
    const int linha = paragrafo - primeira_linha;
    if (linha < quantidade_linhas(documento_)) {
        acrescentar_linha(linha);
        return;
    }
    // After the rows: the empty paragraph, then the total in the track number's colour.
    if (linha == quantidade_linhas(documento_)) return;
    trecho_.setForeground(cor_qt(documento_.cor_faixa));
    cursor_.insertText(total_, trecho_);
}

void pagina_lista::acrescentar_linha(int linha) {
    if (linha >= documento_.linhas.size()) return;
    for (const trecho& t : trechos_documento(documento_, documento_.linhas.at(linha))) {
        trecho_.setForeground(cor_qt(documento_.cor(t.cor)));
        cursor_.insertText(t.texto, trecho_);
    }
}

paginacao_lista paginar(const documento_lista& documento, QPaintDevice* dispositivo, QSizeF area,
                        interacao* ui) {
    paginacao_lista r;
    r.total = linha_total(documento);
    const int paragrafos = quantidade_paragrafos(documento, r.total);
    auto pagina = std::make_unique<pagina_lista>(documento, r.total, dispositivo, area);
    r.inicios.push_back(0);
    for (int p = 0; p < paragrafos; ++p) {
        pagina->acrescentar(p);
        // The layout's own rule tells whether the paragraph still fits: it would move the line
        // that does not to the next page. A paragraph alone on its page stays there, however
        // tall; the next one starts a new page.
        const bool transbordou = pagina->paginas() > 1;
        if (transbordou && pagina->paragrafos() > 1) {
            r.paginas += 1;
            r.inicios.push_back(p);
            pagina = std::make_unique<pagina_lista>(documento, r.total, dispositivo, area);
            pagina->acrescentar(p);
        }
        if (pagina->paginas() > 1 && p + 1 < paragrafos) {
            r.paginas += pagina->paginas();
            r.inicios.push_back(p + 1);
            pagina = std::make_unique<pagina_lista>(documento, r.total, dispositivo, area);
        }
        if (ui) ui->processar_eventos();
    }
    r.paginas += pagina->paginas();
    r.inicios.push_back(paragrafos);
    return r;
}

std::unique_ptr<pagina_lista> montar_pagina(const documento_lista& documento,
                                            const paginacao_lista& paginacao, int indice,
                                            QPaintDevice* dispositivo, QSizeF area) {
    auto pagina = std::make_unique<pagina_lista>(documento, paginacao.total, dispositivo, area);
    for (int p = paginacao.inicios.at(indice); p < paginacao.inicios.at(indice + 1); ++p)
        pagina->acrescentar(p);
    return pagina;
}

}  // namespace korvan
