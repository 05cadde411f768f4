#include "settings/sobre.h"

#include <QStringList>

#include "platform/interacao.h"

namespace korvan {

QString texto_sobre(const tabela_traducao& lerid, const QLocale& local) {
    const QString link = QStringLiteral("<a href=\"%1\">%1</a>").arg(endereco_site.toHtmlEscaped());
    QStringList linhas;
    // A point size, so the name stands out the same whatever the default font is.
    linhas << formatar_texto(
        QStringLiteral("<span style=\"font-size:13pt\"><b>%s</b></span> <br><br>"),
        {titulo_programa});
    linhas << lerid.formatar(entrada::sobre_data_lancamento,
                             {local.toString(data_lancamento, QLocale::ShortFormat)}) +
                  QStringLiteral(" <br>");
    linhas << lerid.formatar(entrada::sobre_versao, {versao_programa}) +
                  QStringLiteral(" <br><br>");
    linhas << lerid.formatar(entrada::sobre_site, {link});
    // The lines make one text: breaks come only from the <br> tags.
    return linhas.join(QLatin1Char('\n'));
}

}  // namespace korvan
