/*
 * Stores the program's remembered choices in sections of the settings file: copy options under
 * "copia", folders under "pastas", recent projects under "recentes" and export choices under
 * "listas". Each function opens the settings file anew through configuracao(), so nothing is held
 * between calls, and each reader falls back to the default given for its key.
 */
#include "settings/lembrancas.h"

#include <QDir>
#include <QFileInfo>

#include "platform/arquivo_ini.h"
#include "platform/erro.h"
#include "settings/configuracao.h"

namespace korvan {

namespace {

const QString secao_copia = QStringLiteral("copia");
const QString secao_pastas = QStringLiteral("pastas");
const QString secao_recentes = QStringLiteral("recentes");
const QString secao_listas = QStringLiteral("listas");

// Builds a new object on every call.
arquivo_ini configuracao() {
    return arquivo_ini(arquivo_configuracao());
}

// Zero-based keys, opcao0 to opcao3 for the four copy options, unlike the recent projects' keys,
// which start at projeto1.
QString chave_opcao(size_t i) {
    return QStringLiteral("opcao%1").arg(i);
}

void gravar_recentes(const QStringList& recentes) {
    valores_ini valores;
    for (int i = 0; i < recentes.size(); ++i)
        valores.append({QStringLiteral("projeto%1").arg(i + 1), recentes.at(i)});
    // The whole recent list goes in as one section, with keys numbered from 1 in list order.
    configuracao().substituir_secao(secao_recentes, valores);
}

}  // namespace

opcoes_copia_lembradas ler_opcoes_copia() {
    const arquivo_ini ini = configuracao();
    opcoes_copia_lembradas o;
    o.midia = ini.ler_texto(secao_copia, QStringLiteral("midia"));
    o.pasta = ini.ler_texto(secao_copia, QStringLiteral("pasta"));
    for (size_t i = 0; i < o.opcoes.size(); ++i)
        o.opcoes[i] = ini.ler_booleano(secao_copia, chave_opcao(i), false);
    o.verificar = ini.ler_booleano(secao_copia, QStringLiteral("verificar"), false);
    o.ejetar = ini.ler_booleano(secao_copia, QStringLiteral("ejetar"), false);
    return o;
}

void salvar_opcoes_copia(const opcoes_copia_lembradas& o) {
    // Booleans are stored as 1 or 0.
    const auto booleano = [](bool valor) { return QString::number(valor ? 1 : 0); };
    valores_ini valores{{QStringLiteral("midia"), o.midia}, {QStringLiteral("pasta"), o.pasta}};
    for (size_t i = 0; i < o.opcoes.size(); ++i)
        valores.append({chave_opcao(i), booleano(o.opcoes[i])});
    valores.append({QStringLiteral("verificar"), booleano(o.verificar)});
    valores.append({QStringLiteral("ejetar"), booleano(o.ejetar)});
    configuracao().gravar_valores(secao_copia, valores);
}

QString ler_pasta_arvore() {
    return configuracao().ler_texto(secao_pastas, QStringLiteral("arvore"));
}

void salvar_pasta_arvore(const QString& pasta) {
    configuracao().gravar_texto(secao_pastas, QStringLiteral("arvore"), pasta);
}

QString ler_pasta_dialogo(const QString& tipo) {
    return configuracao().ler_texto(secao_pastas, tipo);
}

void salvar_pasta_dialogo(const QString& tipo, const QString& pasta) {
    configuracao().gravar_texto(secao_pastas, tipo, pasta);
}

QString pasta_para_dialogo(const QString& tipo) {
    const QString lembrada = ler_pasta_dialogo(tipo);
    // A remembered folder that was deleted, or is now a file, falls back to the projects folder.
    if (!lembrada.isEmpty() && QFileInfo(lembrada).isDir()) return lembrada;
    const QString projetos = pasta_documentos();
    // The folder the program promises its projects: a dialog opened in a missing one would fall
    // back to wherever the toolkit pleases.
    QDir().mkpath(projetos);
    return projetos;
}

void lembrar_pasta_dialogo(const QString& tipo, const QString& arquivo) {
    try {
        // For /m/p/lista.txt the folder kept is /m/p.
        salvar_pasta_dialogo(tipo, QFileInfo(arquivo).absolutePath());
    } catch (const erro_korvan&) {
        // The next dialog opens in the projects folder instead.
    }
}

QStringList ler_projetos_recentes() {
    QStringList recentes;
    // Keys are taken in the order the section returns them. Empty values and repeated paths are
    // skipped, and reading stops at maximo_recentes, so extra entries in the file are ignored.
    for (const auto& [chave, valor] : configuracao().valores_secao(secao_recentes)) {
        if (!valor.isEmpty() && !recentes.contains(valor)) recentes.append(valor);
        if (recentes.size() == maximo_recentes) break;
    }
    return recentes;
}

void lembrar_projeto_recente(const QString& caminho) {
    // Example: [a, b, c] with b gives [b, a, c]. With eight paths and a new one, mid drops the
    // ninth, which is the oldest.
    QStringList recentes = ler_projetos_recentes();
    recentes.removeAll(caminho);
    recentes.prepend(caminho);
    gravar_recentes(recentes.mid(0, maximo_recentes));
}

void esquecer_projeto_recente(const QString& caminho) {
    QStringList recentes = ler_projetos_recentes();
    // The file is rewritten only when the path was in the list.
    if (recentes.removeAll(caminho) > 0) gravar_recentes(recentes);
}

bool ler_abrir_depois_de_exportar() {
    // Reads true when the key is missing.
    return configuracao().ler_booleano(secao_listas, QStringLiteral("abrir_depois"), true);
}

void salvar_abrir_depois_de_exportar(bool abrir) {
    configuracao().gravar_booleano(secao_listas, QStringLiteral("abrir_depois"), abrir);
}

}  // namespace korvan
