/*
 * Reads the list command's arguments into a leitura_lista, and tells whether a command line names
 * "list" at all. leitor_lista splits options from positionals and reads each option's value,
 * joined by "=" or from the next argument. It checks that value against its option. montar then
 * checks the positional count, requires --output and, without --format, takes the format from the
 * output's extension. The first refusal ends the reading and its reason stays in "erro".
 */
#include "cli/argumentos_lista.h"

#include <QFileInfo>
#include <array>
#include <utility>

#include "cli/terminal.h"
#include "listgen/texto_lista.h"
#include "settings/entradas.h"

using namespace korvan;

namespace {

const QString comando_lista = QStringLiteral("list");

// Options of the list command that take a value.
const std::array<QLatin1String, 10> opcoes_com_valor = {
    QLatin1String("--output"), QLatin1String("--format"),      QLatin1String("--delimiter"),
    QLatin1String("--title"),  QLatin1String("--template"),    QLatin1String("--sort"),
    QLatin1String("--remove"), QLatin1String("--artist-case"), QLatin1String("--title-case"),
    QLatin1String("--colors"),
};

bool tem_valor(const QString& opcao) {
    for (const QLatin1String& o : opcoes_com_valor) {
        if (opcao == o) return true;
    }
    // The copy command's only option with a value.
    return opcao == QLatin1String("--folder");
}

// Index of the value in the list of names, or -1.
int indice_nome(const QString& valor, std::initializer_list<const char*> nomes) {
    // The position of the name in the list, e.g. "artist" among {"track", "artist", "title"} gives
    // 1.
    int i = 0;
    for (const char* nome : nomes) {
        if (valor == QLatin1String(nome)) return i;
        ++i;
    }
    return -1;
}

// "htm" and "plain" are both accepted here: "htm" serves an output file's extension but is refused
// as a --format value, and "plain" the other way round.
bool ler_formato(const QString& nome, formato_lista* formato) {
    const std::pair<const char*, formato_lista> nomes[] = {
        {"txt", formato_lista::txt},
        {"html", formato_lista::html},
        {"htm", formato_lista::html},
        {"rtf", formato_lista::rtf},
        {"pdf", formato_lista::pdf},
        {"csv", formato_lista::csv},
        {"plain", formato_lista::sem_formatacao},
    };
    for (const auto& [texto, valor] : nomes) {
        if (nome == QLatin1String(texto)) {
            *formato = valor;
            return true;
        }
    }
    return false;
}

// Exactly three comma-separated parts, each trimmed: "a,b" or "a,b,c,d" fail. The parts are read
// in order and reading stops at the first that fails.
bool ler_cores(const QString& texto, documento_lista& documento) {
    const QStringList partes = texto.split(QLatin1Char(','));
    return partes.size() == 3 && cor_rgb::ler(partes.at(0).trimmed(), &documento.cor_faixa) &&
           cor_rgb::ler(partes.at(1).trimmed(), &documento.cor_artista) &&
           cor_rgb::ler(partes.at(2).trimmed(), &documento.cor_musica);
}

class leitor_lista {
  public:
    leitor_lista(const QStringList& argumentos, const tabela_traducao& lerid)
        : argumentos_(argumentos), lerid_(lerid) {
        // Set before the arguments are read, so a --delimiter overrides it.
        r_.argumentos.opcoes.delimitador_musica = QStringLiteral(" - ");
    }

    leitura_lista ler() {
        separar();
        if (r_.valida) montar();
        return r_;
    }

  private:
    void recusar(const QString& motivo) {
        r_.valida = false;
        r_.erro = motivo;
    }
    argumentos_lista& a() { return r_.argumentos; }

    void separar() {
        bool so_posicionais = false;
        for (int i = 0; i < argumentos_.size() && r_.valida; ++i) {
            const QString& arg = argumentos_.at(i);
            if (so_posicionais || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
                posicionais_ << arg;
            } else if (arg == QLatin1String("--")) {
                so_posicionais = true;
            } else {
                i = ler_opcao(i);
            }
        }
    }

    // Reads the option at i; returns the index of its last argument.
    int ler_opcao(int i) {
        const QString& arg = argumentos_.at(i);
        // Flags are tried first; "--compact=x" is not one, so it falls to the name check below and
        // is refused, since "--compact" takes no value.
        if (ler_chave(arg)) return i;
        const int igual = arg.indexOf(QLatin1Char('='));
        const QString nome = igual < 0 ? arg : arg.left(igual);
        if (!tem_valor(nome) || nome == QLatin1String("--folder")) {
            recusar(lerid_.formatar_ou_juntar(entrada::cli_argumento_inesperado, {arg}));
            return i;
        }
        // A value option as the last argument, without "=", is refused as missing its value.
        if (igual < 0 && i + 1 >= argumentos_.size()) {
            recusar(lerid_.formatar_ou_juntar(entrada::cli_opcao_sem_valor, {nome}));
            return i;
        }
        // The next argument is taken even when it starts with "-", so "--output -" gives
        // saida_padrao.
        const QString valor = igual < 0 ? argumentos_.at(++i) : arg.mid(igual + 1);
        // ler_valor may already have refused with its own reason (empty delimiter or title, too
        // many terms); the valida test keeps that reason over the generic one.
        if (!ler_valor(nome, valor) && r_.valida)
            recusar(lerid_.formatar_ou_juntar(entrada::cli_valor_invalido, {nome, valor}));
        return i;
    }

    // The options without a value; false when the argument is none of them.
    bool ler_chave(const QString& arg) {
        if (arg == QLatin1String("--descending")) {
            a().opcoes.na_ordem = ordem_decrescente;
        } else if (arg == QLatin1String("--strip-artist-numbers")) {
            a().opcoes.remove_artista = true;
        } else if (arg == QLatin1String("--strip-title-numbers")) {
            a().opcoes.remove_musicas = true;
        } else if (arg == QLatin1String("--from-tags")) {
            a().usar_etiquetas = true;
        } else if (arg == QLatin1String("--durations")) {
            a().documento.mostrar_duracoes = true;
        } else if (arg == QLatin1String("--compact")) {
            a().documento.compacto = true;
        } else {
            return false;
        }
        return true;
    }

    // False when the value does not suit the option (the reason in "erro" when it is not the
    // common one).
    bool ler_valor(const QString& nome, const QString& valor) {
        if (nome == QLatin1String("--output")) {
            a().saida = valor;
            // "--output=" sets an empty path and is refused as an invalid value.
            return !valor.isEmpty();
        }
        if (nome == QLatin1String("--format")) {
            // Recorded even when the value is then refused, which ends the reading anyway.
            formato_dado_ = true;
            return ler_formato(valor, &a().formato) && valor != QLatin1String("htm");
        }
        if (nome == QLatin1String("--delimiter")) {
            a().opcoes.delimitador_musica = valor;
            if (valor.isEmpty()) recusar(lerid_(entrada::aviso_delimitador));
            return !valor.isEmpty();
        }
        if (nome == QLatin1String("--title")) {
            a().documento.titulo = valor;
            a().titulo_dado = true;
            if (valor.isEmpty()) recusar(lerid_(entrada::aviso_titulo_lista));
            return !valor.isEmpty();
        }
        if (nome == QLatin1String("--template")) {
            bool ok = false;
            // The value must be a whole number from 0 to quantidade_modelos - 1.
            a().documento.modelo = valor.toInt(&ok);
            return ok && a().documento.modelo >= 0 && a().documento.modelo < quantidade_modelos;
        }
        if (nome == QLatin1String("--sort")) {
            a().opcoes.ordenar_por = indice_nome(valor, {"track", "artist", "title"});
            return a().opcoes.ordenar_por >= 0;
        }
        // Each --remove adds one term; once maximo_termos_remover are held, the next is refused
        // with that count.
        if (nome == QLatin1String("--remove")) return acrescentar_termo(valor);
        if (nome == QLatin1String("--artist-case")) {
            a().opcoes.formata_artista = true;
            a().opcoes.tipo_artista = indice_nome(valor, {"lower", "initial", "upper"});
            return a().opcoes.tipo_artista >= 0;
        }
        if (nome == QLatin1String("--title-case")) {
            a().opcoes.formata_musica = true;
            a().opcoes.tipo_musica = indice_nome(valor, {"lower", "initial", "upper"});
            return a().opcoes.tipo_musica >= 0;
        }
        // Only --colors reaches here: tem_valor admits just the names tested above, and "--folder"
        // was refused in ler_opcao.
        return ler_cores(valor, a().documento);
    }

    bool acrescentar_termo(const QString& termo) {
        if (a().opcoes.lista_remover.size() >= maximo_termos_remover) {
            recusar(lerid_.formatar_ou_juntar(entrada::cli_termos_demais, {maximo_termos_remover}));
            return false;
        }
        a().opcoes.lista_remover << termo;
        return true;
    }

    void montar() {
        // The positionals include "list" itself, so exactly two are needed: the command and the
        // project.
        if (posicionais_.size() < 2) {
            recusar(lerid_(entrada::cli_faltam_argumentos));
            return;
        }
        if (posicionais_.size() > 2) {
            recusar(
                lerid_.formatar_ou_juntar(entrada::cli_argumento_inesperado, {posicionais_.at(2)}));
            return;
        }
        a().projeto = posicionais_.at(1);
        // --output is required even for standard output, which is asked for with "-".
        if (a().saida.isEmpty()) {
            recusar(lerid_(entrada::cli_falta_saida));
            return;
        }
        const QString extensao = QFileInfo(a().saida).suffix().toLower();
        // Without --format the extension decides, compared in lower case: "out.HTML" and "out.htm"
        // give html. "out.plain", "out.doc" and a name with no extension are refused. "-" keeps
        // the default txt.
        if (!formato_dado_ && a().saida != saida_padrao &&
            (extensao == QLatin1String("plain") || !ler_formato(extensao, &a().formato))) {
            recusar(lerid_.formatar_ou_juntar(entrada::cli_formato_desconhecido, {a().saida}));
        }
        // completeBaseName drops only the last suffix: "/m/a.b.kvmp3" gives the title "a.b".
        if (!a().titulo_dado) a().documento.titulo = QFileInfo(a().projeto).completeBaseName();
    }

    const QStringList& argumentos_;
    const tabela_traducao& lerid_;
    leitura_lista r_;
    QStringList posicionais_;
    bool formato_dado_ = false;
};

}  // namespace

// Only the arguments before the first positional are scanned, skipping the value of each option in
// opcoes_com_valor or "--folder". The first positional then decides; after "--" the next argument
// is the command.
bool e_comando_lista(const QStringList& argumentos) {
    for (int i = 0; i < argumentos.size(); ++i) {
        const QString& arg = argumentos.at(i);
        if (arg == QLatin1String("--")) {
            return i + 1 < argumentos.size() && argumentos.at(i + 1) == comando_lista;
        }
        if (!arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-"))
            return arg == comando_lista;
        if (tem_valor(arg)) ++i;
    }
    return false;
}

leitura_lista ler_argumentos_lista(const QStringList& argumentos, const tabela_traducao& lerid) {
    return leitor_lista(argumentos, lerid).ler();
}
