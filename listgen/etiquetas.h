#pragma once
// Artist and title read from a music file's tags (ID3v1/ID3v2 in MP3, the ASF attributes in
// WMA). TagLib reads them: the program parses no tag itself.

#include <QString>
#include <QStringList>
#include <QVector>

namespace korvan {

class interacao;

enum class estado_etiquetas {
    lidas,      // the file has both an artist and a title
    ausentes,   // the file was read but lacks the artist, the title or both
    ilegiveis,  // the file cannot be opened, or is not the kind of file its name says
};

struct etiquetas_faixa {
    estado_etiquetas estado = estado_etiquetas::ausentes;
    // Filled only when estado is lidas: trimmed, with ";" made "," and control characters made
    // blanks, because list rows are ";"-separated single lines.
    QString artista;
    QString titulo;
    // The playing time in milliseconds when it was asked for and the file could be read; -1
    // otherwise.
    qint64 duracao_ms = -1;

    bool tem_etiquetas() const { return estado == estado_etiquetas::lidas; }
};

// The tags of the file, and its playing time when "com_duracao" (which reads the audio too).
etiquetas_faixa ler_etiquetas(const QString& caminho, bool com_duracao = false);

struct leitura_etiquetas {
    QVector<etiquetas_faixa> faixas;  // one per path, in the order given
    int ilegiveis = 0;                // how many were estado_etiquetas::ilegiveis
    bool interrompida = false;        // the user stopped it; faixas is then incomplete
};

// The file paths of the track rows, in their order: what the readings below take.
QStringList caminhos_das_faixas(const QStringList& linhas_faixa);

// Reads the tags of every path, letting events through between files and stopping as soon as
// the user asks for it through the waiting window.
leitura_etiquetas ler_etiquetas_faixas(const QStringList& caminhos, interacao& ui,
                                       bool com_duracao = false);

}  // namespace korvan
