/*
 * Runs a command-line program and captures its output, and makes fake track files with their
 * project lines "number;title;size;path". The lines can then go to gravar_projeto_teste to write a
 * project file.
 */
#include "cli_teste.h"

#include <QDir>
#include <QFile>

#include "tracklist/funcoes.h"
#include "tracklist/projeto.h"

using namespace korvan;

saida_cli rodar_programa(const QString& programa, const QStringList& argumentos) {
    saida_cli r;
    QProcess processo;
    // The program gets no input and is allowed 120000 ms, two minutes. Past that it is killed, and
    // the wait for its end is repeated.
    processo.start(programa, argumentos);
    if (!processo.waitForStarted()) {
        // If the program never starts, only erro is filled in.
        r.erro = processo.errorString();
        return r;
    }
    // Closing standard input lets a program that reads it see the end at once instead of waiting.
    processo.closeWriteChannel();
    if (!processo.waitForFinished(120000)) {
        processo.kill();
        processo.waitForFinished();
    }
    // The exit code is taken only on a normal exit, so a crash or a kill leaves codigo as
    // saida_cli sets it.
    if (processo.exitStatus() == QProcess::NormalExit) r.codigo = processo.exitCode();
    // The command line writes UTF-8 wherever its output is not a console, and Windows ends the
    // lines of a pipe with CR LF.
    r.bytes_saida = processo.readAllStandardOutput();
    r.saida = no_terminal(QString::fromUtf8(r.bytes_saida));
    r.erro = no_terminal(QString::fromUtf8(processo.readAllStandardError()));
    return r;
}

QString no_terminal(QString texto) {
    return texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The content is fixed by n: the size is tamanho_base + 37n, and byte i is (31i + 97n) mod 256.
// For n = 1, bytes 0 and 1 are 97 and 128, so the tracks differ in both size and content.
QByteArray bytes_da_faixa(int n, qint64 tamanho_base) {
    QByteArray bytes(tamanho_base + 37 * n, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 31 + n * 97) & 0xFF);
    return bytes;
}

// Odd n gives .MP3 and even n gives .wma, so n = 2 gives "source 2.wma" titled "Track 02". If any
// file cannot be opened, an empty list comes back.
QStringList criar_faixas(const QString& pasta, int quantidade, qint64 tamanho_base) {
    QStringList faixas;
    for (int n = 1; n <= quantidade; ++n) {
        const QString titulo = QStringLiteral("Track %1").arg(n, 2, 10, QLatin1Char('0'));
        const QString extensao = n % 2 ? QStringLiteral(".MP3") : QStringLiteral(".wma");
        const QString caminho =
            QDir(pasta).filePath(QStringLiteral("source %1%2").arg(n).arg(extensao));
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly)) return {};
        f.write(bytes_da_faixa(n, tamanho_base));
        f.close();
        faixas << QStringList{completar_zeros(n, 3), titulo,
                              formatar_tamanho(tamanho_arquivo(caminho)), caminho}
                      .join(QLatin1Char(';'));
    }
    return faixas;
}

// Same layout, with the given titles, every file named "fonte N.mp3".
QStringList faixas_com_titulos(const QString& pasta, const QStringList& titulos) {
    QStringList faixas;
    for (int n = 1; n <= titulos.size(); ++n) {
        const QString caminho = QDir(pasta).filePath(QStringLiteral("fonte %1.mp3").arg(n));
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly)) return {};
        f.write(bytes_da_faixa(n));
        f.close();
        faixas << QStringList{completar_zeros(n, 3), titulos.at(n - 1),
                              formatar_tamanho(tamanho_arquivo(caminho)), caminho}
                      .join(QLatin1Char(';'));
    }
    return faixas;
}

QString gravar_projeto_teste(const QString& pasta, const QStringList& faixas) {
    // The project is always named projeto.kvmp3, so calls on the same folder give the same path.
    const QString caminho = QDir(pasta).filePath(QStringLiteral("projeto.kvmp3"));
    gravar_arquivo_projeto(caminho, faixas, nullptr);
    return caminho;
}
