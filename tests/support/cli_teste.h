#pragma once
// Running the built korvan_mp3_cli from a test, and the small projects it copies.

#include <QProcess>
#include <QString>
#include <QStringList>

struct saida_cli {
    int codigo = -1;         // exit status; -1 when it did not start or did not end normally
    QString saida;           // standard output, lines ended by "\n"
    QByteArray bytes_saida;  // standard output as written
    QString erro;            // standard error
};

// Runs the program with the arguments and waits for it to end (two minutes at most). It inherits
// the test's environment, so ambiente_teste keeps it away from the real settings.
saida_cli rodar_programa(const QString& programa, const QStringList& argumentos);

#ifdef KORVAN_BINARY_DIR
inline QString programa_cli() {
#ifdef _WIN32
    return QStringLiteral(KORVAN_BINARY_DIR "/korvan_mp3_cli.exe");
#else
    return QStringLiteral(KORVAN_BINARY_DIR "/korvan_mp3_cli");
#endif
}
inline saida_cli rodar_cli(const QStringList& argumentos) {
    return rodar_programa(programa_cli(), argumentos);
}
#endif

// A text of the language files as the terminal shows it (line breaks without CR).
QString no_terminal(QString texto);

// The bytes of the n-th test track (1-based): its own length and pattern, so that a file copied
// under the wrong name, cut short or mixed up with another never matches.
QByteArray bytes_da_faixa(int n, qint64 tamanho_base = 1000);

// Writes "quantidade" tracks into the folder ("Track NN" with alternating .MP3 and .wma sources)
// and returns their track rows, numbered from 001.
QStringList criar_faixas(const QString& pasta, int quantidade, qint64 tamanho_base = 1000);

// Writes one track per title into the folder (sources "fonte N.mp3" holding bytes_da_faixa(N))
// and returns their track rows, numbered from 001.
QStringList faixas_com_titulos(const QString& pasta, const QStringList& titulos);

// Writes a project file with the rows into the folder; returns its path.
QString gravar_projeto_teste(const QString& pasta, const QStringList& faixas);
