/*
 * Implements arquivo_ini over a list of text lines. Each read loads and decodes the whole file,
 * finds the section's line range with achar_secao, then finds the key with achar_chave. Each write
 * loads the lines together with their encoding, edits them through definir_valor or tirar_secao,
 * and rewrites the file in one go. Apart from the path, nothing is kept between calls, so the file
 * on disk is the only shared state.
 */
#include "platform/arquivo_ini.h"

#include <QFileInfo>

#include "platform/erro.h"
#include "platform/leitura_segura.h"
#include "platform/texto_arquivo.h"

namespace korvan {

namespace {

constexpr int tamanho_maximo_valor = 2047;

bool mesmo_nome(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool ignorada(const QString& linha) {
    const QString limpa = linha.trimmed();
    // A line that is only blanks, or whose first non-blank character is ";", never matches a key.
    return limpa.isEmpty() || limpa.startsWith(QLatin1Char(';'));
}

// The name of the section that the line opens; false when the line opens none.
bool abre_secao(const QString& linha, QString* nome) {
    const QString limpa = linha.trimmed();
    if (!limpa.startsWith(QLatin1Char('['))) return false;
    // With "[Geral]", fim is 6 and mid(1, 5) gives "Geral". A header without "]" takes the rest of
    // the line as its name, and any text after "]" is dropped.
    const qsizetype fim = limpa.indexOf(QLatin1Char(']'));
    *nome = limpa.mid(1, fim < 0 ? -1 : fim - 1).trimmed();
    return true;
}

QString chave_da_linha(const QString& linha) {
    // Everything before the first "=", trimmed. A line without "=" is its own key, so " Nome "
    // gives "Nome".
    return linha.section(QLatin1Char('='), 0, 0).trimmed();
}

QString valor_da_linha(const QString& linha) {
    const qsizetype igual = linha.indexOf(QLatin1Char('='));
    QString valor = igual < 0 ? QString() : linha.mid(igual + 1).trimmed();
    // Quotes are stripped only when both ends carry the same quote mark. A one-character value is
    // never stripped.
    if (valor.size() >= 2 && valor.front() == valor.back() &&
        (valor.front() == QLatin1Char('"') || valor.front() == QLatin1Char('\''))) {
        valor = valor.mid(1, valor.size() - 2);
    }
    // The cut comes after unquoting, so the 2047 limit applies to the content only.
    return valor.left(tamanho_maximo_valor);
}

// Text up to the first line break: a value or name cannot span lines of the file.
QString uma_linha(const QString& texto) {
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == QLatin1Char('\r') || texto[i] == QLatin1Char('\n')) return texto.left(i);
    }
    return texto;
}

// Lines [inicio, fim) of the first section with the name: inicio is its header line.
struct trecho {
    qsizetype inicio = -1;
    qsizetype fim = -1;
    bool existe() const { return inicio >= 0; }
};

// Takes the first header whose name matches, and ends the range at the next header of any name. A
// later section with the same name is not merged in, so reads and key updates see only the first.
trecho achar_secao(const QStringList& linhas, const QString& secao) {
    trecho t;
    QString nome;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (!abre_secao(linhas[i], &nome)) continue;
        // This check comes before the name test, so any header after the match ends the range,
        // even a duplicate of it.
        if (t.existe()) {
            t.fim = i;
            return t;
        }
        if (mesmo_nome(nome, secao)) t.inicio = i;
    }
    // A matched section with no later header runs to the end of the file.
    if (t.existe()) t.fim = linhas.size();
    return t;
}

// Index of the key's line inside the section, or -1.
qsizetype achar_chave(const QStringList& linhas, trecho t, const QString& chave) {
    // The scan starts after the header line; when a key is repeated, the first one wins.
    for (qsizetype i = t.inicio + 1; i < t.fim; ++i) {
        if (!ignorada(linhas[i]) && mesmo_nome(chave_da_linha(linhas[i]), chave)) return i;
    }
    return -1;
}

QStringList linhas_chave(const QStringList& linhas, trecho t) {
    QStringList resultado;
    for (qsizetype i = t.inicio + 1; t.existe() && i < t.fim; ++i) {
        if (!ignorada(linhas[i])) resultado.append(linhas[i]);
    }
    return resultado;
}

// Reading never fails: a file that is missing or cannot be read has no lines.
QStringList ler_arquivo(const QString& caminho) {
    const std::optional<QByteArray> bytes =
        ler_arquivo_regular(caminho, limite_arquivo_configuracao);
    // A missing or unreadable file gives no lines, so every read falls back to its default.
    return bytes ? separar_linhas(decodificar_texto(*bytes)) : QStringList();
}

QString texto_erro_gravacao(const QString& caminho) {
    return QStringLiteral("Unable to write to %1").arg(caminho);
}

struct conteudo_ini {
    QStringList linhas;
    codificacao_arquivo codificacao = codificacao_arquivo::padrao;
};

// The lines to change before a write. A file that exists but cannot be read is not overwritten.
conteudo_ini ler_para_gravar(const QString& caminho) {
    // A missing file starts empty with the default encoding, so the write creates it. An existing
    // file that cannot be read throws before anything is written.
    if (!QFileInfo::exists(caminho)) return {};
    const std::optional<QByteArray> bytes =
        ler_arquivo_regular(caminho, limite_arquivo_configuracao);
    if (!bytes) throw erro_korvan(texto_erro_gravacao(caminho));
    return {separar_linhas(decodificar_texto(*bytes)), codificacao_de(*bytes)};
}

void gravar_arquivo(const QString& caminho, const conteudo_ini& c) {
    // The text is rebuilt from the lines in the encoding that was read; a write that reports it
    // was not saved throws.
    if (!gravar_bytes_atomico(caminho, codificar_texto(juntar_linhas(c.linhas), c.codificacao))
             .gravado)
        throw erro_korvan(texto_erro_gravacao(caminho));
}

}  // namespace

arquivo_ini::arquivo_ini(QString caminho) : caminho_(std::move(caminho)) {}

QString arquivo_ini::ler_texto(const QString& secao, const QString& chave,
                               const QString& padrao) const {
    const QStringList linhas = ler_arquivo(caminho_);
    const trecho t = achar_secao(linhas, secao);
    if (!t.existe()) return padrao;
    const qsizetype i = achar_chave(linhas, t, chave);
    return i < 0 ? padrao : valor_da_linha(linhas[i]);
}

int arquivo_ini::ler_inteiro(const QString& secao, const QString& chave, int padrao) const {
    bool ok = false;
    // Only plain decimal is accepted: "0x10" or "12abc" fail and give the default.
    const int valor = ler_texto(secao, chave).toInt(&ok, 10);
    return ok ? valor : padrao;
}

bool arquivo_ini::ler_booleano(const QString& secao, const QString& chave, bool padrao) const {
    // The default goes in as 1 or 0, so a missing key returns padrao unchanged, while "2" or "-1"
    // read as true.
    return ler_inteiro(secao, chave, padrao ? 1 : 0) != 0;
}

namespace {

// The value's line put in the lines, as a write of the key alone would put it.
void definir_valor(QStringList& linhas, const QString& secao, const QString& chave,
                   const QString& valor) {
    // Each name and value is cut at its first line break, so a call adds at most one header line
    // and one key line.
    const QString nome_secao = uma_linha(secao);
    const QString nome_chave = uma_linha(chave);
    const QString conteudo = uma_linha(valor);
    const trecho t = achar_secao(linhas, nome_secao);
    if (!t.existe()) {
        // A blank line goes before a new section, unless the file is empty or already ends with a
        // blank line.
        if (!linhas.isEmpty() && !linhas.back().trimmed().isEmpty()) linhas.append(QString());
        linhas.append(QLatin1Char('[') + nome_secao + QLatin1Char(']'));
        linhas.append(nome_chave + QLatin1Char('=') + conteudo);
    } else if (const qsizetype i = achar_chave(linhas, t, nome_chave); i >= 0) {
        // The key keeps the spelling found in the file: writing "nome" over "Nome = x" gives
        // "Nome=novo".
        linhas[i] = chave_da_linha(linhas[i]) + QLatin1Char('=') + conteudo;
    } else {
        // After the section's last non-blank line, so the blank line before the next section stays.
        qsizetype depois = t.fim;
        while (depois > t.inicio + 1 && linhas[depois - 1].trimmed().isEmpty()) --depois;
        linhas.insert(depois, nome_chave + QLatin1Char('=') + conteudo);
    }
}

// Every section with the name goes; true when one was there.
bool tirar_secao(QStringList& linhas, const QString& secao) {
    bool tirou = false;
    // achar_secao runs again after each removal, because the indices shift; the loop ends when no
    // section of that name is left.
    for (trecho t = achar_secao(linhas, secao); t.existe(); t = achar_secao(linhas, secao)) {
        linhas.remove(t.inicio, t.fim - t.inicio);
        tirou = true;
    }
    return tirou;
}

}  // namespace

void arquivo_ini::gravar_texto(const QString& secao, const QString& chave,
                               const QString& valor) const {
    gravar_valores(secao, {{chave, valor}});
}

void arquivo_ini::gravar_valores(const QString& secao, const valores_ini& valores) const {
    gravar_secoes({{secao, valores}});
}

void arquivo_ini::gravar_secoes(const secoes_ini& secoes) const {
    conteudo_ini arquivo = ler_para_gravar(caminho_);
    // Keys are applied in order to the same lines. A key given twice keeps its last value, and a
    // section created by its first key receives the keys that follow.
    for (const auto& [secao, valores] : secoes)
        for (const auto& [chave, valor] : valores)
            definir_valor(arquivo.linhas, secao, chave, valor);
    gravar_arquivo(caminho_, arquivo);
}

void arquivo_ini::substituir_secao(const QString& secao, const valores_ini& valores) const {
    conteudo_ini arquivo = ler_para_gravar(caminho_);
    const bool tirou = tirar_secao(arquivo.linhas, secao);
    // With nothing removed and nothing to add there is no rewrite, so erasing an absent section
    // leaves the file untouched and never creates it.
    if (!tirou && valores.isEmpty()) return;
    // The name is gone after tirar_secao, so the first key appends the header at the end of the
    // file and the remaining keys go under it.
    for (const auto& [chave, valor] : valores) definir_valor(arquivo.linhas, secao, chave, valor);
    gravar_arquivo(caminho_, arquivo);
}

void arquivo_ini::gravar_inteiro(const QString& secao, const QString& chave, int valor) const {
    gravar_texto(secao, chave, QString::number(valor));
}

void arquivo_ini::gravar_booleano(const QString& secao, const QString& chave, bool valor) const {
    gravar_inteiro(secao, chave, valor ? 1 : 0);
}

void arquivo_ini::apagar_secao(const QString& secao) const {
    substituir_secao(secao, {});
}

QStringList arquivo_ini::chaves_secao(const QString& secao) const {
    QStringList chaves;
    // linhas_secao returns no blank or ";" lines, so each line here is a key line.
    for (const QString& linha : linhas_secao(secao)) chaves.append(chave_da_linha(linha));
    return chaves;
}

QStringList arquivo_ini::linhas_secao(const QString& secao) const {
    const QStringList linhas = ler_arquivo(caminho_);
    return linhas_chave(linhas, achar_secao(linhas, secao));
}

valores_ini arquivo_ini::valores_secao(const QString& secao) const {
    valores_ini valores;
    for (const QString& linha : linhas_secao(secao))
        valores.append({chave_da_linha(linha), valor_da_linha(linha)});
    return valores;
}

}  // namespace korvan
