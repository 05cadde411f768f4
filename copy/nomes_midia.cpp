#include "copy/nomes_midia.h"

#include <QFileInfo>
#include <QHash>

#include "platform/caminhos.h"

namespace korvan {

namespace {

const QString recusados = QStringLiteral("\"*/:<>?\\|");

bool recusado(QChar c) {
    return c.unicode() < 0x20 || recusados.contains(c);
}

}  // namespace

avaliacao_titulo avaliar_titulo(const QString& titulo) {
    if (titulo.isEmpty()) return {problema_titulo::vazio, QChar(), QString()};
    for (const QChar c : titulo)
        if (recusado(c)) return {problema_titulo::caractere_recusado, c, QString()};
    const QChar ultimo = titulo.back();
    if (ultimo == QLatin1Char('.') || ultimo == QLatin1Char(' '))
        return {problema_titulo::termina_ponto_ou_branco, QChar(), QString()};
    // The title is the start of the file's name on the medium: "CON" is written as "CON.mp3".
    const QString dispositivo = dispositivo_windows(titulo);
    if (!dispositivo.isEmpty()) return {problema_titulo::nome_de_dispositivo, QChar(), dispositivo};
    return {};
}

QString mostrar_caractere(QChar caractere) {
    if (caractere.unicode() < 0x20)
        return QStringLiteral("U+%1").arg(caractere.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return QLatin1Char('"') + caractere + QLatin1Char('"');
}

QString maiusculas_midia(const QString& nome) {
    // The media's tables cover single units only: no letter becomes two (ß stays ß), and a
    // character outside the basic plane, a surrogate pair, is left as it is.
    QString maiusculo = nome;
    for (QChar& c : maiusculo)
        if (!c.isSurrogate()) c = c.toUpper();
    return maiusculo;
}

QVector<QVector<int>> destinos_em_colisao(const plano_copia& plano, bool ignora_caixa) {
    QHash<QString, int> grupo_do_nome;
    QVector<QVector<int>> grupos;
    for (int i = 0; i < plano.size(); ++i) {
        const QString nome = QFileInfo(plano.at(i).destino).fileName();
        const QString chave = ignora_caixa ? maiusculas_midia(nome) : nome;
        const auto achado = grupo_do_nome.constFind(chave);
        if (achado == grupo_do_nome.cend()) {
            grupo_do_nome.insert(chave, static_cast<int>(grupos.size()));
            grupos.append(QVector<int>{i});
        } else {
            grupos[*achado].append(i);
        }
    }
    QVector<QVector<int>> colisoes;
    for (const QVector<int>& g : grupos)
        if (g.size() > 1) colisoes.append(g);
    return colisoes;
}

}  // namespace korvan
