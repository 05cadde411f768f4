#pragma once
// What the program says about itself: its version, release date and web site, and the text of
// the about window built from them.

#include <QDate>
#include <QLocale>
#include <QString>

#include "settings/idioma.h"
#include "versao.h"

namespace korvan {

// Version number shown by the splash and about windows.
inline const QString versao_programa = QStringLiteral(KORVAN_VERSAO_COMPLETA);
inline const QDate data_lancamento(2011, 10, 7);
inline const QString endereco_site = QStringLiteral("https://korvan-mp3.example/");

// The rich text of the about window: the program's name in large bold type, then the release
// date (a166) in the short date format of the locale, the version (a165) and a link to the web
// site (a170). Raises erro_korvan when one of those entries does not take its one text.
QString texto_sobre(const tabela_traducao& lerid, const QLocale& local = QLocale());

}  // namespace korvan
