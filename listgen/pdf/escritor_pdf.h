#pragma once
// The PDF writer of the generated list: the list document laid out by Qt on A4 portrait pages
// with 10 mm margins, a header (title, date and time, double rule) and a footer (double rule,
// page number of page count, program name) on every page; the document information holds the
// trimmed title, the creator and the author. Needs a QGuiApplication (fonts).

#include <QDateTime>
#include <QLocale>

#include "listgen/escritor_lista.h"
#include "settings/idioma.h"

namespace korvan {

class escritor_pdf : public escritor_lista {
  public:
    // "lerid" gives the footer's page text; "momento" the header's date and time (now when
    // invalid).
    explicit escritor_pdf(const tabela_traducao& lerid, QDateTime momento = QDateTime());

    formato_exportacao formato() const override;
    void escrever(const documento_lista& documento, QIODevice& saida, interacao* ui) const override;

  private:
    // The pages as Qt's writer makes them, without the author.
    void desenhar(const documento_lista& documento, QIODevice& saida, interacao* ui) const;

    const tabela_traducao& lerid_;
    QDateTime momento_;
};

// The header's date and time: the locale's short date and long time, the time left out at exactly
// midnight. The long time's zone name is dropped, as the desktop's long time shows none.
QString data_hora_cabecalho(const QDateTime& momento, const QLocale& local = QLocale());

}  // namespace korvan
