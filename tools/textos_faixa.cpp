/*
 * Checks user text before it enters a track row. aceitar_titulo runs the separator test of
 * aceitar_texto first, so a title holding both ";" and "/" shows only the separator message.
 */
#include "tools/textos_faixa.h"

#include "platform/interacao.h"
#include "settings/idioma.h"

namespace korvan {

bool contem_separador(const QString& texto) {
    return texto.contains(QLatin1Char(';'));
}

bool titulo_invalido(const QString& titulo) {
    for (const QChar c : titulo) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\')) return true;
        // Other_Control is the Unicode Cc category, so tab and newline are refused along with the
        // other control characters.
        if (c.category() == QChar::Other_Control) return true;
    }
    return false;
}

bool aceitar_texto(const QString& texto, interacao& ui, const tabela_traducao& lerid) {
    if (!contem_separador(texto)) return true;
    ui.mensagem(lerid(entrada::aviso_texto_com_separador), icone_mensagem::aviso, botao_ok);
    return false;
}

bool aceitar_titulo(const QString& titulo, interacao& ui, const tabela_traducao& lerid) {
    if (!aceitar_texto(titulo, ui, lerid)) return false;
    if (!titulo_invalido(titulo)) return true;
    ui.mensagem(lerid(entrada::aviso_titulo_invalido), icone_mensagem::aviso, botao_ok);
    return false;
}

}  // namespace korvan
