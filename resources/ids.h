#pragma once
// Resource ids of the string table. The numbers are the program's own and never change.

enum : unsigned {
    // Titles given to a new study.
    IDS_TITULO1_PADRAO = 262,
    IDS_TITULO2_PADRAO = 263,

    // Messages.
    IDP_MAXIMO_DADOS = 264,
    IDP_PRODUTO_NECESSARIO = 266,
    IDP_FORMATO_INVALIDO = 292,
    IDP_PERIODO_EXCEDIDO = 296,

    // The framework's own texts (our range, above the program's).
    IDS_SEM_TITULO = 0xE000,
    IDS_SALVAR_COMO,
    IDP_PERGUNTA_SALVAR,
    IDP_FALHA_ABRIR_ARQUIVO,
    IDP_FALHA_LER_ARQUIVO,
    IDP_FALHA_GRAVAR_ARQUIVO,
    IDP_ACESSO_NEGADO,
};
