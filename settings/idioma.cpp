#include "settings/idioma.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QMetaType>

#include "platform/arquivo_ini.h"
#include "platform/caminhos.h"
#include "platform/erro.h"

// Outside any namespace, as the resource system requires.
static void iniciar_textos_embutidos() {
    Q_INIT_RESOURCE(textos_embutidos);
}

namespace korvan {

namespace {

const QString secao_traducao = QStringLiteral("traducao");
const QString portugues = QStringLiteral("Português");
const QString arquivo_portugues = QStringLiteral("portugues_br.ini");
// Longer than this, a table being loaded lets the windows paint.
constexpr qint64 espera_sem_eventos_ms = 100;

bool e_inteiro(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            return true;
        default:
            return false;
    }
}

[[noreturn]] void formato_invalido(const QString& formato) {
    throw erro_korvan(
        QStringLiteral("Format '%1' invalid or incompatible with argument").arg(formato));
}

// Remembering the default is a convenience: with settings that can only be read the language is
// still found, and the same lookup simply runs again next time. Both keys go in one rewrite: each
// waits for the disk, on the way to the first window.
void gravar_portugues(const arquivo_ini& config) {
    try {
        config.gravar_secoes(
            {{QStringLiteral("idioma_definido"), {{QStringLiteral("idioma"), portugues}}},
             {QStringLiteral("idiomas"), {{portugues, arquivo_portugues}}}});
    } catch (const erro_korvan&) {
    }
}

bool e_arquivo(const QString& caminho) {
    return QFileInfo(caminho).isFile();
}

// Entries are looked up by key in one reading of the file: looking each one up in the file on its
// own made the load grow with the square of the entries. The first line of a key counts, and
// keys are compared without regard to case, as the INI reader does.
QStringList ler_slots(const QString& caminho) {
    const QList<QPair<QString, QString>> valores =
        arquivo_ini(caminho).valores_secao(secao_traducao);
    QHash<QString, QString> por_chave;
    por_chave.reserve(valores.size());
    for (const auto& [chave, valor] : valores) {
        const QString nome = chave.toCaseFolded();
        if (!por_chave.contains(nome)) por_chave.insert(nome, valor);
    }
    const qsizetype n = valores.size();
    QStringList slots(n + 2);
    QElapsedTimer relogio;
    relogio.start();
    for (qsizetype k = 1; k <= n; ++k) {
        // The window stays painted while a large table loads. A table that loads at once runs no
        // other event in the middle: at start-up the main window is being built around it.
        if (k % 256 == 0 && relogio.hasExpired(espera_sem_eventos_ms))
            QCoreApplication::processEvents();
        slots[k] = por_chave.value(QStringLiteral("a%1").arg(k))
                       .replace(QStringLiteral("<nl>"), QStringLiteral("\r\n"));
    }
    return slots;
}

QStringList slots_embutidos() {
    static const bool iniciado = (iniciar_textos_embutidos(), true);
    Q_UNUSED(iniciado);
    return ler_slots(QStringLiteral(":/textos_embutidos/portugues_br.ini"));
}

}  // namespace

QString tabela_traducao::texto(entrada e) const {
    return sem_atalho(com_atalho(e));
}

QString tabela_traducao::com_atalho(entrada e) const {
    const int k = numero_entrada(e);
    const QString proprio = k >= 0 && k < slots_.size() ? slots_[k] : QString();
    if (!proprio.isEmpty()) return proprio;
    return k >= 0 && k < embutidos_.size() ? embutidos_[k] : QString();
}

QString sem_atalho(const QString& texto) {
    if (!texto.contains(QLatin1Char('&'))) return texto;
    QString resultado;
    resultado.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar seguinte = i + 1 < texto.size() ? texto[i + 1] : QChar();
        if (texto[i] == QLatin1Char('&') &&
            (seguinte == QLatin1Char('&') || seguinte.isLetterOrNumber()))
            ++i;
        resultado.append(texto[i]);
    }
    return resultado;
}

QString tabela_traducao::formatar(entrada e, std::initializer_list<QVariant> argumentos) const {
    return formatar_texto(texto(e), argumentos);
}

QString tabela_traducao::formatar_ou_juntar(entrada e, std::initializer_list<QVariant> argumentos,
                                            QChar separador) const {
    try {
        return formatar(e, argumentos);
    } catch (const erro_korvan&) {
        QString texto_juntado = texto(e);
        for (const QVariant& a : argumentos) texto_juntado += separador + a.toString();
        return texto_juntado;
    }
}

QString formatar_texto(const QString& formato, std::initializer_list<QVariant> argumentos) {
    QString resultado;
    auto argumento = argumentos.begin();
    for (qsizetype i = 0; i < formato.size(); ++i) {
        if (formato[i] != QLatin1Char('%')) {
            resultado.append(formato[i]);
            continue;
        }
        const QChar tipo = i + 1 < formato.size() ? formato[i + 1] : QChar();
        ++i;
        if (tipo == QLatin1Char('%')) {
            resultado.append(tipo);
        } else if (tipo == QLatin1Char('s') && argumento != argumentos.end() &&
                   argumento->typeId() == QMetaType::QString) {
            resultado.append((argumento++)->toString());
        } else if (tipo == QLatin1Char('d') && argumento != argumentos.end() &&
                   e_inteiro(*argumento)) {
            resultado.append(QString::number((argumento++)->toLongLong()));
        } else {
            formato_invalido(formato);
        }
    }
    // A translation that lost a placeholder still shows every value, after its text.
    for (; argumento != argumentos.end(); ++argumento) {
        if (!resultado.isEmpty()) resultado += QLatin1Char(' ');
        resultado += argumento->toString();
    }
    return resultado;
}

QString caminho_no_pasta_idiomas(const QString& pasta, const QString& nome_arquivo) {
    const bool simples =
        !nome_arquivo.isEmpty() && nome_arquivo != QLatin1String(".") &&
        nome_arquivo != QLatin1String("..") && !nome_arquivo.contains(QLatin1Char('/')) &&
        !nome_arquivo.contains(QLatin1Char('\\')) && !nome_arquivo.contains(QLatin1Char(':')) &&
        !nome_arquivo.contains(QChar(0));
    return simples ? com_separador(pasta) + nome_arquivo : QString();
}

QString arquivo_idioma(const QString& pasta, const QString& arquivo_config) {
    const arquivo_ini config(arquivo_config);
    const QString padrao = com_separador(pasta) + arquivo_portugues;
    const QString nome =
        config.ler_texto(QStringLiteral("idioma_definido"), QStringLiteral("idioma"));
    if (nome.isEmpty()) {
        gravar_portugues(config);
        return e_arquivo(padrao) ? padrao : idioma_nao_encontrado;
    }
    const QString escolhido =
        caminho_no_pasta_idiomas(pasta, config.ler_texto(QStringLiteral("idiomas"), nome));
    if (!escolhido.isEmpty() && e_arquivo(escolhido)) return escolhido;
    if (!e_arquivo(padrao)) return idioma_nao_encontrado;
    gravar_portugues(config);
    return padrao;
}

tabela_traducao carregar_idioma(const QString& caminho) {
    return tabela_traducao(ler_slots(caminho), slots_embutidos());
}

QString localidade_idioma(const QString& caminho) {
    return arquivo_ini(caminho).ler_texto(QStringLiteral("info"), QStringLiteral("locale"));
}

}  // namespace korvan
