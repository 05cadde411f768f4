#include "listgen/pdf/paginas_lista.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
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
    : documento_(documento), total_(total), altura_(area.height()) {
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

void pagina_lista::acrescentar(int de, int ate) {
    // One edit: the layout runs once over the new paragraphs, not after every run of text.
    cursor_.beginEditBlock();
    for (int p = de; p < ate; ++p) acrescentar(p);
    cursor_.endEditBlock();
}

int pagina_lista::primeiro_que_nao_cabe() {
    if (paginas() == 1) return -1;
    QAbstractTextDocumentLayout* layout = texto_.documentLayout();
    int i = 0;
    // The layout moves a line that would cross the page's bottom to the next page, so the first
    // paragraph reaching below the bottom is the first that does not fit.
    for (QTextBlock b = texto_.begin(); b.isValid(); b = b.next(), ++i) {
        if (layout->blockBoundingRect(b).bottom() > altura_) return i;
    }
    return -1;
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
    r.inicios.push_back(0);
    // The paragraphs are added in batches of about a page: the next page most likely takes as
    // many as the last one.
    int lote = 16;
    for (int inicio = 0; inicio < paragrafos;) {
        pagina_lista pagina(documento, r.total, dispositivo, area);
        int corte = -1;
        for (int fim = inicio; corte < 0 && fim < paragrafos;) {
            const int ate = std::min(paragrafos, fim + lote);
            pagina.acrescentar(fim, ate);
            fim = ate;
            corte = pagina.primeiro_que_nao_cabe();
        }
        if (corte < 0) {
            r.paginas += 1;
            inicio = paragrafos;
        } else if (corte == 0) {
            // A paragraph taller than a whole page stands alone and runs over the pages it needs.
            pagina_lista sozinho(documento, r.total, dispositivo, area);
            sozinho.acrescentar(inicio, inicio + 1);
            r.paginas += sozinho.paginas();
            inicio += 1;
        } else {
            r.paginas += 1;
            inicio += corte;
            lote = corte + 1;
        }
        r.inicios.push_back(inicio);
        if (ui) ui->processar_eventos();
    }
    return r;
}

std::unique_ptr<pagina_lista> montar_pagina(const documento_lista& documento,
                                            const paginacao_lista& paginacao, int indice,
                                            QPaintDevice* dispositivo, QSizeF area) {
    auto pagina = std::make_unique<pagina_lista>(documento, paginacao.total, dispositivo, area);
    pagina->acrescentar(paginacao.inicios.at(indice), paginacao.inicios.at(indice + 1));
    return pagina;
}

}  // namespace korvan
