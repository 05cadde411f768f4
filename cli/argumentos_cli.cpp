/*
 * Reads the copy and check command lines into a leitura_argumentos, and sends the list and order
 * commands to their own readers. ler_argumentos first looks for a help flag, which returns the
 * default result: command ajuda, and valid. It then asks e_comando_lista and e_comando_ordem,
 * copying either reader's result into the common shape. Otherwise a leitor splits the options from
 * the positional arguments and then checks the command's name and its count of arguments. The
 * first refusal clears "valida" and ends the split, so "erro" holds the first reason met.
 */
#include "cli/argumentos_cli.h"

#include "cli/terminal.h"
#include "copy/plano_copia.h"

using namespace korvan;

namespace {

const QString opcao_pasta = QStringLiteral("--folder");

// Help counts anywhere before "--", even after other arguments, so "copy p d --help" asks for
// help; after "--", as in "copy -- -h d", "-h" is an argument.
bool pede_ajuda(const QStringList& argumentos) {
    for (const QString& a : argumentos) {
        if (a == QLatin1String("--")) return false;
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) return true;
    }
    return false;
}

// The copy option that a flag switches on, or -1 when it is not one.
int opcao_da_chave(const QString& chave) {
    // The values index argumentos_cli::opcao_copiar; "--folder" sets its own index in ler_opcao.
    if (chave == QLatin1String("--number")) return opcao_incluir_numero;
    if (chave == QLatin1String("--reverse")) return opcao_ordem_reversa;
    if (chave == QLatin1String("--skip-existing")) return opcao_nao_substituir;
    return -1;
}

class leitor {
  public:
    leitor(const QStringList& argumentos, const tabela_traducao& lerid)
        : argumentos_(argumentos), lerid_(lerid) {}

    leitura_argumentos ler() {
        separar();
        if (r_.valida) montar();
        return r_;
    }

  private:
    // Splits the options from the other arguments, keeping the first option met in
    // "primeira_opcao_" so that "check" can refuse it.
    void separar() {
        bool so_posicionais = false;
        for (int i = 0; i < argumentos_.size() && r_.valida; ++i) {
            const QString& a = argumentos_.at(i);
            // After "--" every argument is positional, and a lone "-" always is.
            if (so_posicionais || !a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
                posicionais_ << a;
            } else if (a == QLatin1String("--")) {
                so_posicionais = true;
            } else {
                // "--verify" and "--folder" count here too, so "check" refuses them like any other
                // option.
                if (primeira_opcao_.isEmpty()) primeira_opcao_ = a;
                // ler_opcao returns the index of the last argument it used, so the loop's ++i
                // steps past the value of "--folder NAME".
                i = ler_opcao(i);
            }
        }
    }

    // Reads the option at i; returns the index of its last argument.
    int ler_opcao(int i) {
        const QString& a = argumentos_.at(i);
        const int opcao = opcao_da_chave(a);
        if (opcao >= 0) {
            r_.argumentos.opcao_copiar[opcao] = true;
        } else if (a == QLatin1String("--verify")) {
            r_.argumentos.verificar = true;
        } else if (a == opcao_pasta || a.startsWith(opcao_pasta + QLatin1Char('='))) {
            // "--folder=Car" carries its value: mid(8 + 1) gives "Car"; plain "--folder" takes the
            // next argument.
            const bool junto = a != opcao_pasta;
            if (!junto && i + 1 >= argumentos_.size()) {
                recusar(lerid_.formatar_ou_juntar(entrada::cli_opcao_sem_valor, {opcao_pasta}));
                return i;
            }
            r_.argumentos.opcao_copiar[opcao_copiar_na_pasta] = true;
            // The next argument is taken even when it starts with "-", so "--folder --reverse"
            // names a folder "--reverse"; a repeated --folder keeps the last name.
            r_.argumentos.pasta_criada = junto ? a.mid(opcao_pasta.size() + 1) : argumentos_[++i];
            // "--folder=" or an empty next argument gives an empty name, which is refused.
            if (r_.argumentos.pasta_criada.isEmpty()) recusar(lerid_(entrada::aviso_nome_pasta));
        } else {
            recusar(lerid_.formatar_ou_juntar(entrada::cli_argumento_inesperado, {a}));
        }
        return i;
    }

    void montar() {
        if (posicionais_.isEmpty()) {
            recusar(lerid_(entrada::cli_faltam_argumentos));
            return;
        }
        // Options may stand before the command, so "--reverse copy p d" reads as copy.
        const QString& comando = posicionais_.first();
        int esperados = 0;
        if (comando == QLatin1String("copy")) {
            r_.argumentos.comando = comando_cli::copiar;
            esperados = 3;
        } else if (comando == QLatin1String("check")) {
            r_.argumentos.comando = comando_cli::verificar;
            esperados = 2;
            // The copy options mean nothing to the check; a script that passes them is wrong.
            if (!primeira_opcao_.isEmpty()) {
                recusar(lerid_.formatar_ou_juntar(entrada::cli_argumento_inesperado,
                                                  {primeira_opcao_}));
                return;
            }
        } else {
            recusar(lerid_.formatar_ou_juntar(entrada::cli_argumento_inesperado, {comando}));
            return;
        }
        // The counts include the command: copy, project, destination make 3. The first extra one
        // is the one named, e.g. "check p x" names "x".
        if (posicionais_.size() < esperados) {
            recusar(lerid_(entrada::cli_faltam_argumentos));
        } else if (posicionais_.size() > esperados) {
            recusar(lerid_.formatar_ou_juntar(entrada::cli_argumento_inesperado,
                                              {posicionais_.at(esperados)}));
        } else {
            r_.argumentos.projeto = posicionais_.at(1);
            if (esperados == 3) r_.argumentos.destino = posicionais_.at(2);
        }
    }

    void recusar(const QString& motivo) {
        r_.valida = false;
        r_.erro = motivo;
    }

    // The reader keeps references only, so it must not outlive the arguments and table given to
    // it.
    const QStringList& argumentos_;
    const tabela_traducao& lerid_;
    leitura_argumentos r_;
    QStringList posicionais_;
    QString primeira_opcao_;
};

}  // namespace

leitura_argumentos ler_argumentos(const QStringList& argumentos, const tabela_traducao& lerid) {
    if (pede_ajuda(argumentos)) return {};
    // The project is also copied to the common "projeto" field, so callers find it in the same
    // place for every command.
    if (e_comando_lista(argumentos)) {
        leitura_lista lista = ler_argumentos_lista(argumentos, lerid);
        leitura_argumentos r;
        r.argumentos.comando = comando_cli::listar;
        r.argumentos.projeto = lista.argumentos.projeto;
        r.argumentos.lista = std::move(lista.argumentos);
        r.valida = lista.valida;
        r.erro = std::move(lista.erro);
        return r;
    }
    if (e_comando_ordem(argumentos)) {
        leitura_ordem ordem = ler_argumentos_ordem(argumentos, lerid);
        leitura_argumentos r;
        r.argumentos.comando = comando_cli::ordenar;
        r.argumentos.ordem = std::move(ordem.argumentos);
        r.valida = ordem.valida;
        r.erro = std::move(ordem.erro);
        return r;
    }
    return leitor(argumentos, lerid).ler();
}
