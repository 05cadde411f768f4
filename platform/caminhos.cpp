/*
 * Works on paths as text. fim_da_pasta finds where the folder part ends, and nome_arquivo and
 * pasta_do_arquivo split the path there. The other functions add a trailing separator, test
 * whether a path lies inside a folder, and spot Windows device names. On Windows, caminho_sistema
 * also makes a path absolute against the current folder and gives its long form.
 */
#include "platform/caminhos.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace korvan {

namespace {

qsizetype fim_da_pasta(const QString& caminho) {
    // The last "/" or native separator wins, and the result is -1 when there is none. Then
    // nome_arquivo gives the whole text and pasta_do_arquivo gives empty text. For "C:\a/b.mp3"
    // the cut is 4, the name is "b.mp3" and the folder is "C:\a/".
    qsizetype corte =
        std::max(caminho.lastIndexOf(QLatin1Char('/')), caminho.lastIndexOf(separador_pasta()));
#ifdef Q_OS_WIN
    // On Windows "C:x.mp3" splits at the colon into "C:" and "x.mp3".
    corte = std::max(corte, caminho.lastIndexOf(QLatin1Char(':')));
#endif
    return corte;
}

// The digits Windows accepts after COM and LPT; it counts the Latin-1 superscripts as digits too.
const QString digitos_porta = QStringLiteral("123456789\u00B9\u00B2\u00B3");

bool e_dispositivo(const QString& base) {
    static const QStringList sem_numero{QStringLiteral("CON"), QStringLiteral("PRN"),
                                        QStringLiteral("AUX"), QStringLiteral("NUL")};
    const QString maiusculo = base.toUpper();
    if (sem_numero.contains(maiusculo)) return true;
    // The name must be exactly four characters: "COM1" and "LPT" followed by a superscript one
    // qualify, but "COM0" and "COM10" do not.
    return maiusculo.size() == 4 &&
           (maiusculo.startsWith(QLatin1String("COM")) ||
            maiusculo.startsWith(QLatin1String("LPT"))) &&
           digitos_porta.contains(maiusculo.back());
}

}  // namespace

QChar separador_pasta() {
    return QDir::separator();
}

QString com_separador(const QString& pasta) {
    // The toolkit gives folders with "/" on every system: joined as they come, a Windows path
    // would mix both separators in what the lists and the messages show.
    QString nativa = QDir::toNativeSeparators(pasta);
    // "C:/music" becomes "C:\music\" on Windows; a folder that already ends in the separator gets
    // no second one.
    if (!nativa.endsWith(separador_pasta())) nativa += separador_pasta();
    return nativa;
}

QString nome_arquivo(const QString& caminho) {
    return caminho.mid(fim_da_pasta(caminho) + 1);
}

QString pasta_do_arquivo(const QString& caminho) {
    return caminho.left(fim_da_pasta(caminho) + 1);
}

bool dentro_de(const QString& caminho, const QString& pasta) {
    // The trailing "/" on both sides keeps "C:/ab" from counting as inside "C:/a", while "C:/a"
    // still counts as inside "C:/a/".
    const auto com_barra = [](const QString& c) {
        const QString qt = QDir::fromNativeSeparators(c);
        return qt.endsWith(QLatin1Char('/')) ? qt : qt + QLatin1Char('/');
    };
    return pasta.isEmpty() || com_barra(caminho).startsWith(com_barra(pasta));
}

QString dispositivo_windows(const QString& nome) {
    // With no dot, indexOf gives -1 and left(-1) keeps the whole name.
    QString base = nome.left(nome.indexOf(QLatin1Char('.')));
    while (base.endsWith(QLatin1Char(' '))) base.chop(1);
    return e_dispositivo(base) ? base : QString();
}

QString caminho_sistema(const QString& caminho) {
#ifdef Q_OS_WIN
    // MAX_PATH (260) counts the terminating null.
    constexpr qsizetype maior_caminho_curto = 259;
    const QString nativo =
        QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(caminho).absoluteFilePath()));
    // A path that is already in long form comes back as it is.
    if (nativo.size() <= maior_caminho_curto || nativo.startsWith(QLatin1String("\\\\?\\")))
        return nativo;
    // A network path "\\server\share\x" loses its leading "\\" and becomes
    // "\\?\UNC\server\share\x".
    if (nativo.startsWith(QLatin1String("\\\\")))
        return QStringLiteral("\\\\?\\UNC\\") + nativo.mid(2);
    return QStringLiteral("\\\\?\\") + nativo;
#else
    return caminho;
#endif
}

}  // namespace korvan
