/*
 * Derives the program's folders from the platform's special locations, environment variables and
 * the executable's folder, and keeps the main window's geometry in korvan_mp3.ini. Settings paths
 * all go through pasta_configuracao, which creates its folder on every call, so any later read or
 * write of the settings file finds the folder in place. pasta_estado only builds its path. Each
 * stored rectangle is four integer keys, Top, Left, Width and Height, under a section of its own,
 * read and written through arquivo_ini.
 */
#include "settings/configuracao.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/arquivo_ini.h"
#include "platform/caminhos.h"
#include "platform/erro.h"
#include "platform/programa_em_execucao.h"

// The build defines where an installation puts the data, relative to the program's folder.
#ifndef KORVAN_DADOS_RELATIVO
#define KORVAN_DADOS_RELATIVO "../share/korvan-mp3"
#endif

namespace korvan {

namespace {

// The main window's section, which also holds the "Maximezed" flag.
const QString secao_principal = QStringLiteral("formulario_principal");

// Each field is read on its own, with the matching field of "atual" passed as the default.
retangulo ler_retangulo(const arquivo_ini& ini, const QString& secao, const retangulo& atual) {
    retangulo r;
    r.top = ini.ler_inteiro(secao, QStringLiteral("Top"), atual.top);
    r.left = ini.ler_inteiro(secao, QStringLiteral("Left"), atual.left);
    r.width = ini.ler_inteiro(secao, QStringLiteral("Width"), atual.width);
    r.height = ini.ler_inteiro(secao, QStringLiteral("Height"), atual.height);
    return r;
}

// Uses the same four key names as ler_retangulo, as decimal text; a width of 1024 is stored as
// "1024".
valores_ini valores_retangulo(const retangulo& r) {
    return {{QStringLiteral("Top"), QString::number(r.top)},
            {QStringLiteral("Left"), QString::number(r.left)},
            {QStringLiteral("Width"), QString::number(r.width)},
            {QStringLiteral("Height"), QString::number(r.height)}};
}

}  // namespace

QString pasta_especial(pasta_especial_id id) {
#ifdef Q_OS_WIN
    // Settings follow the user from machine to machine: the roaming application data, which the
    // toolkit's configuration location (the local one) is not.
    if (id == pasta_especial_id::dados_comuns && qEnvironmentVariableIsSet("APPDATA"))
        return QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
#endif
    // Every other case uses the toolkit's writable location: the generic configuration folder for
    // dados_comuns (also on Windows when APPDATA is unset), else the documents folder.
    const auto local = id == pasta_especial_id::dados_comuns ? QStandardPaths::GenericConfigLocation
                                                             : QStandardPaths::DocumentsLocation;
    return QStandardPaths::writableLocation(local);
}

QString pasta_configuracao() {
    const QString pasta =
        com_separador(com_separador(pasta_especial(pasta_especial_id::dados_comuns)) +
                      QStringLiteral("Talvenix")) +
        QStringLiteral("korvan MP3") + separador_pasta();
    // A failure shows up as soon as the settings are written.
    QDir().mkpath(pasta);
    return pasta;
}

QString pasta_estado() {
#ifdef Q_OS_WIN
    // As with the settings: the environment's %LOCALAPPDATA% first (Windows sets it for every
    // user), so that each program started with its own gets its own state.
    QString base = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA"));
    // A relative value is rejected too, since it would depend on the current folder at start.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#else
    // The same fallback on Linux: an unset, empty or relative XDG_STATE_HOME falls back to
    // ~/.local/state.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
#endif
    // Made by whatever first writes there: a start that finds nothing to do leaves no trace.
    return com_separador(com_separador(base) + QStringLiteral("Talvenix")) +
           QStringLiteral("korvan MP3") + separador_pasta();
}

QString pasta_programa() {
    return com_separador(pasta_do_executavel());
}

QString pasta_recursos(const QString& programa) {
    const QString idiomas = QStringLiteral("idiomas");
    if (QFileInfo(com_separador(programa) + idiomas).isDir()) return com_separador(programa);
    // The installed data folder, with ".." resolved and native separators; for a program in
    // /usr/bin this is /usr/share/korvan-mp3/.
    const QString instalada = com_separador(QDir::toNativeSeparators(
        QDir::cleanPath(com_separador(programa) + QStringLiteral(KORVAN_DADOS_RELATIVO))));
    return QFileInfo(instalada + idiomas).isDir() ? instalada : com_separador(programa);
}

QString pasta_idiomas() {
    // Uses the default argument, so the resources folder is worked out again on each call.
    return pasta_recursos() + QStringLiteral("idiomas") + separador_pasta();
}

QString pasta_documentos() {
    const QString documentos = pasta_especial(pasta_especial_id::documentos);
    // Only an empty result raises; a non-empty path is returned without checking that it exists.
    if (documentos.isEmpty()) {
        throw erro_korvan(QStringLiteral("Could not find MyDocuments folder location."));
    }
    return com_separador(documentos) + QStringLiteral("korvan MP3");
}

QString arquivo_configuracao() {
    // Goes through pasta_configuracao, so the folder is created before any read or write of the
    // file.
    return pasta_configuracao() + QStringLiteral("korvan_mp3.ini");
}

bool estado_nao_normal(Qt::WindowStates estado) {
    // Any one of the three flags is enough, for example minimized alone; a normal window gives
    // false.
    return (estado & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
}

posicoes_janela carregar_posicoes(const posicoes_janela& atuais) {
    // The file is opened once and shared by the reads that follow.
    const arquivo_ini ini(arquivo_configuracao());
    posicoes_janela p;
    p.formulario_principal = ler_retangulo(ini, secao_principal, atuais.formulario_principal);
    // The default here is false, not a value from "atuais".
    p.maximizado = ini.ler_booleano(secao_principal, QStringLiteral("Maximezed"), false);
    p.painel_lista = ler_retangulo(ini, QStringLiteral("painel_lista"), atuais.painel_lista);
    p.painel_geral01 = ler_retangulo(ini, QStringLiteral("painel_geral01"), atuais.painel_geral01);
    p.painel_geral02 = ler_retangulo(ini, QStringLiteral("painel_geral02"), atuais.painel_geral02);
    return p;
}

void salvar_posicoes(const posicoes_janela& posicoes) {
    // A section a rewrite: each waits for the disk.
    const arquivo_ini ini(arquivo_configuracao());
    // The main section gets its four rectangle keys plus the flag as "1" or "0" in a single write.
    valores_ini principal = valores_retangulo(posicoes.formulario_principal);
    principal.append({QStringLiteral("Maximezed"), QString::number(posicoes.maximizado ? 1 : 0)});
    // The four sections are written in turn; if one write raises, the sections after it are not
    // written.
    ini.gravar_valores(secao_principal, principal);
    ini.gravar_valores(QStringLiteral("painel_lista"), valores_retangulo(posicoes.painel_lista));
    ini.gravar_valores(QStringLiteral("painel_geral01"),
                       valores_retangulo(posicoes.painel_geral01));
    ini.gravar_valores(QStringLiteral("painel_geral02"),
                       valores_retangulo(posicoes.painel_geral02));
}

bool ler_exibir_tutorial() {
    // Even this single read goes through arquivo_configuracao, which creates the settings folder.
    return arquivo_ini(arquivo_configuracao())
        .ler_booleano(QStringLiteral("tutorial"), QStringLiteral("exibir"), false);
}

}  // namespace korvan
