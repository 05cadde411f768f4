#pragma once
// The languages installed in the languages folder, as the language window offers them: each
// language file with its display name and flag, and the settings section "idiomas" that maps
// display names to files.

#include <QList>
#include <QString>
#include <QStringList>

#include "settings/configuracao.h"

namespace korvan {

struct idioma_listado {
    QString nome;     // display name, "info"/"idioma"
    QString arquivo;  // file name without folder
    int imagem = 0;   // index into lista_idiomas::bandeiras; 0 is "none.png"
};

struct lista_idiomas {
    // Paths of the flag images: [0] is "none.png" of the folder, then the flag of each language
    // that has one, in the order of the languages.
    QStringList bandeiras;
    QList<idioma_listado> idiomas;
    // Language files that could not be read; they are not listed.
    QStringList ilegiveis;
    // False when the settings section could not be rewritten; "erro_configuracao" says why.
    bool configuracao_gravada = true;
    QString erro_configuracao;

    // The file of the language listed last under the display name (as the settings key points
    // to), or empty text.
    QString arquivo_de(const QString& nome) const;
};

// Lists every "*.ini" directly in the folder, by name, and rebuilds the settings section
// "idiomas" from them. Never raises: what fails is reported in the result.
lista_idiomas listar_idiomas(const QString& pasta = pasta_idiomas(),
                             const QString& arquivo_config = arquivo_configuracao());

// The index of the first listed language whose display name equals "nome" once the accented
// letters of both are folded to plain ones (case is kept), or -1.
int indice_idioma(const lista_idiomas& lista, const QString& nome);
// The accented letters "àâêôûãõáéíóúçü" and their capitals folded to plain letters.
QString dobrar_acentos(const QString& texto);

struct tradutor_idioma {
    QString autor;
    QString email;
};
// The translator named in a language file of the folder ("info"/"autor" and "info"/"email").
tradutor_idioma ler_tradutor(const QString& pasta, const QString& arquivo);

// Remembers the language chosen by its display name. Raises erro_korvan when the settings file
// cannot be written.
void definir_idioma(const QString& nome, const QString& arquivo_config = arquivo_configuracao());
// The display name of the chosen language, "idioma_definido"/"idioma"; empty when none.
QString ler_idioma_definido(const QString& arquivo_config = arquivo_configuracao());

}  // namespace korvan
