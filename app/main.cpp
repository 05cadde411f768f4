#include "app/ui_inicio.h"
#include "app/ui_relatorio_erros.h"

int main(int argc, char** argv) {
    aplicacao_korvan aplicacao(argc, argv);
    return executar_korvan(aplicacao);
}
