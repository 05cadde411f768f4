/*
 * Reads the order command's arguments into a leitura_ordem, and tells whether a command line names
 * "order". ler splits the options from the positionals, and ler_opcao records the flags and the
 * --project value. montar then checks how they combine: --by-name excludes --project, --number and
 * --reverse need a project, and only the command and one folder may remain as positionals.
 */
#include "cli/argumentos_ordem.h"

#include "settings/entradas.h"

using namespace korvan;

namespace {

const QString comando_ordem = QStringLiteral("order");
const QString opcao_projeto = QStringLiteral("--project");

// A lone "-" is positional, so it can stand as a folder.
bool posicional(const QString& arg) {
    return !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-");
}

class leitor_ordem {
  public:
    leitor_ordem(const QStringList& argumentos, const tabela_traducao& lerid)
        : argumentos_(argumentos), lerid_(lerid) {}

    leitura_ordem ler() {
        bool so_posicionais = false;
        for (int i = 0; i < argumentos_.size() && r_.valida; ++i) {
            const QString& a = argumentos_.at(i);
            if (so_posicionais || posicional(a))
                posicionais_ << a;
            else if (a == QLatin1String("--"))
                so_posicionais = true;
            else
                i = ler_opcao(i);
        }
        if (r_.valida) montar();
        return r_;
    }

  private:
    // Reads the option at i; returns the index of its last argument.
    int ler_opcao(int i) {
        const QString& a = argumentos_.at(i);
        argumentos_ordem& o = r_.argumentos;
        if (a == QLatin1String("--by-name")) {
            // Kept only in the reader: the result marks the order by name with an empty "projeto",
            // so this flag serves only the check in montar.
            por_nome_ = true;
        } else if (a == QLatin1String("--number")) {
            o.incluir_numero = true;
        } else if (a == QLatin1String("--reverse")) {
            o.ordem_reversa = true;
        } else if (a == QLatin1String("--fix")) {
            o.corrigir = true;
        } else if (a == opcao_projeto || a.startsWith(opcao_projeto + QLatin1Char('='))) {
            const bool junto = a != opcao_projeto;
            if (!junto && i + 1 >= argumentos_.size()) {
                recusar(lerid_.formatar_ou_juntar(entrada::cli_opcao_sem_valor, {opcao_projeto}));
                return i;
            }
            // The next argument is taken even when it starts with "-". An empty value, as in
            // "--project=", is refused as a missing value.
            o.projeto = junto ? a.mid(opcao_projeto.size() + 1) : argumentos_.at(++i);
            if (o.projeto.isEmpty())
                recusar(lerid_.formatar_ou_juntar(entrada::cli_opcao_sem_valor, {opcao_projeto}));
        } else {
            recusar(lerid_.formatar_ou_juntar(entrada::cli_argumento_inesperado, {a}));
        }
        return i;
    }

    void montar() {
        const argumentos_ordem& o = r_.argumentos;
        // The copy's options name its files; by name they would mean nothing.
        const bool opcoes_de_copia = o.incluir_numero || o.ordem_reversa;
        // The order of these checks chooses the reason: "--by-name --project p" names --project
        // even when the folder is also missing.
        if (por_nome_ && !o.projeto.isEmpty()) {
            recusar(lerid_.formatar_ou_juntar(entrada::cli_argumento_inesperado, {opcao_projeto}));
        } else if (o.projeto.isEmpty() && opcoes_de_copia) {
            recusar(lerid_.formatar_ou_juntar(
                entrada::cli_argumento_inesperado,
                {o.incluir_numero ? QStringLiteral("--number") : QStringLiteral("--reverse")}));
        } else if (posicionais_.size() < 2) {
            recusar(lerid_(entrada::cli_faltam_argumentos));
        } else if (posicionais_.size() > 2) {
            recusar(
                lerid_.formatar_ou_juntar(entrada::cli_argumento_inesperado, {posicionais_.at(2)}));
        } else {
            r_.argumentos.pasta = posicionais_.at(1);
        }
    }

    void recusar(const QString& motivo) {
        r_.valida = false;
        r_.erro = motivo;
    }

    const QStringList& argumentos_;
    const tabela_traducao& lerid_;
    leitura_ordem r_;
    QStringList posicionais_;
    bool por_nome_ = false;
};

}  // namespace

// Only "--project" has its value skipped, e.g. "--project p order F" skips "p" and finds "order".
bool e_comando_ordem(const QStringList& argumentos) {
    for (int i = 0; i < argumentos.size(); ++i) {
        const QString& arg = argumentos.at(i);
        if (arg == QLatin1String("--"))
            return i + 1 < argumentos.size() && argumentos.at(i + 1) == comando_ordem;
        if (posicional(arg)) return arg == comando_ordem;
        if (arg == opcao_projeto) ++i;
    }
    return false;
}

leitura_ordem ler_argumentos_ordem(const QStringList& argumentos, const tabela_traducao& lerid) {
    return leitor_ordem(argumentos, lerid).ler();
}
