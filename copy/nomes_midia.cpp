/*
 * Checks titles against the characters and endings that FAT, exFAT and NTFS refuse, and shows a
 * refused character in a readable form. It also groups plan rows whose destination names meet on
 * the medium. Case folding uses ICU's full folding when KORVAN_COM_ICU is defined, and a
 * per-code-point upper case otherwise; destinos_em_colisao uses it as the comparison key when
 * ignora_caixa is set.
 */
#include "copy/nomes_midia.h"

#ifdef KORVAN_COM_ICU
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#endif

#include <QFileInfo>
#include <QHash>

namespace korvan {

namespace {

const QString recusados = QStringLiteral("\"*/:<>?\\|");

// Everything below U+0020 is refused, besides the listed characters, so a tab counts as refused.
bool recusado(QChar c) {
    return c.unicode() < 0x20 || recusados.contains(c);
}

}  // namespace

avaliacao_titulo avaliar_titulo(const QString& titulo) {
    if (titulo.isEmpty()) return {problema_titulo::vazio, QChar()};
    // The scan stops at the first refused character, which is the one reported.
    for (const QChar c : titulo)
        if (recusado(c)) return {problema_titulo::caractere_recusado, c};
    // The ending is checked only after every character has passed.
    const QChar ultimo = titulo.back();
    if (ultimo == QLatin1Char('.') || ultimo == QLatin1Char(' '))
        return {problema_titulo::termina_ponto_ou_branco, QChar()};
    return {};
}

QString mostrar_caractere(QChar caractere) {
    if (caractere.unicode() < 0x20)
        return QStringLiteral("U+%1").arg(caractere.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return QLatin1Char('"') + caractere + QLatin1Char('"');
}

#ifdef KORVAN_COM_ICU
QString dobrar_caixa(const QString& nome) {
    static_assert(sizeof(UChar) == sizeof(char16_t));
    const auto* fonte = reinterpret_cast<const UChar*>(nome.utf16());
    const auto tamanho = static_cast<int32_t>(nome.size());
    // Full folding can lengthen a text (ß gives ss, ŉ gives ʼn): at most three units for one.
    QString dobrado(nome.size() * 3, Qt::Uninitialized);
    UErrorCode erro = U_ZERO_ERROR;
    const int32_t feito = u_strFoldCase(reinterpret_cast<UChar*>(dobrado.data()),
                                        static_cast<int32_t>(dobrado.size()), fonte, tamanho,
                                        U_FOLD_CASE_DEFAULT, &erro);
    // On any ICU failure, Qt's own folding is used rather than a partial result.
    if (U_FAILURE(erro)) return nome.toCaseFolded();
    // The buffer was sized for the worst case; truncating to the units written drops the rest.
    dobrado.truncate(feito);
    return dobrado;
}
#else
// Without ICU each character is compared by its upper case alone, one to one, which is what the
// up-case tables of FAT, exFAT and NTFS do too.
QString dobrar_caixa(const QString& nome) {
    QString maiusculo;
    maiusculo.reserve(nome.size());
    // Going through UCS-4 keeps a surrogate pair together as one code point.
    for (const char32_t ponto : nome.toUcs4()) {
        const char32_t grande = QChar::toUpper(ponto);
        maiusculo.append(QString::fromUcs4(&grande, 1));
    }
    return maiusculo;
}
#endif

QVector<QVector<int>> destinos_em_colisao(const plano_copia& plano, bool ignora_caixa) {
    QHash<QString, int> grupo_do_nome;
    QVector<QVector<int>> grupos;
    for (int i = 0; i < plano.size(); ++i) {
        const QString nome = QFileInfo(plano.at(i).destino).fileName();
        const QString chave = ignora_caixa ? dobrar_caixa(nome) : nome;
        // For example, destinations "a/Song.mp3", "b/SONG.mp3" and "x.mp3" with ignora_caixa give
        // one group {0, 1}.
        const auto achado = grupo_do_nome.constFind(chave);
        if (achado == grupo_do_nome.cend()) {
            grupo_do_nome.insert(chave, static_cast<int>(grupos.size()));
            grupos.append(QVector<int>{i});
        } else {
            grupos[*achado].append(i);
        }
    }
    QVector<QVector<int>> colisoes;
    // Names met only once are dropped, so an empty result means no collisions.
    for (const QVector<int>& g : grupos)
        if (g.size() > 1) colisoes.append(g);
    return colisoes;
}

}  // namespace korvan
