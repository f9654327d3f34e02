#pragma once
// Resource ids of the string table. The numbers are the program's own and never change.

enum : unsigned {
    // The application: About dialog, start-up failures, main frame and study resources.
    IDD_SOBRE = 100,
    IDP_FALHA_OLE = 101,
    // Lengths of the report editor's dialogs: a text that is no length, a length out of range.
    IDP_MEDIDA_INVALIDA = 103,
    IDP_MEDIDA_FAIXA = 125,
    // The paragraph dialog's alignments; the tab-stop dialog's limit.
    IDS_ALINHAMENTO_ESQUERDA = 122,
    IDS_ALINHAMENTO_CENTRO = 123,
    IDS_ALINHAMENTO_DIREITA = 124,
    IDP_MUITAS_TABULACOES = 213,
    // Status texts of the report's file reads and saves.
    IDS_PROGRESSO_FORMATANDO = 105,
    IDS_PROGRESSO = 108,
    IDP_FALHA_RICHEDIT = 113,
    IDS_SALVANDO_ARQUIVO = 119,
    // The report view: default faces, the re-wrap notice, the end of a search.
    IDS_FONTE_RICO = 114,
    IDS_FONTE_TEXTO = 117,
    IDS_FORMATANDO_AGUARDE = 121,
    IDP_PROCURA_FINALIZADA = 199,
    IDR_MAINFRAME = 131,
    IDR_ESTUDO = 176,
    IDR_RELATORIO = 259,           // the report template: menu, icon, document string
    IDR_RELATORIO_CONTAINER = 192, // the menu while an object is active in place
    IDP_MODELO_PROTEGIDO = 139,

    // Report document types: save-dialog name, open-dialog name, pattern, document name.
    IDS_TIPO_TEXTO = 137,
    IDS_TIPO_RTF = 138,
    IDS_TIPO_WRITE = 140,
    IDS_TIPO_TODOS = 149,
    IDS_TIPO_WORD6 = 150,
    IDS_TIPO_WORD2 = 151,
    IDS_TIPO_EXECUTAVEL = 169,
    IDS_TIPO_TEXTO_DOS = 172,

    // The format bar: its boxes' tips, the size box's checks.
    IDP_TAMANHO_INVALIDO = 126,
    IDP_TAMANHO_FORA_FAIXA = 127,
    IDS_DICA_NOME_FONTE = 200,
    IDS_DICA_TAMANHO_FONTE = 202,
    // Main frame and the report editor's measurement units.
    IDS_FORMATAR = 203,
    IDS_UNIDADE_ASPAS = 206,
    IDS_UNIDADE_IN = 207,
    IDS_UNIDADE_INCH = 208,
    IDS_UNIDADE_INCHES = 209,
    IDS_UNIDADE_CM = 210,
    IDS_UNIDADE_PT = 211,
    IDS_UNIDADE_PI = 212,
    // The report editor's options sheet: its pages (templates) and captions.
    IDD_OPCOES_UNIDADES = 196,
    IDD_OPCOES_TIPO_DOC = 197,
    IDS_PAGINA_TEXTO = 220,
    IDS_PAGINA_RTF = 221,
    IDS_PAGINA_WORD6 = 222,
    IDS_OPCOES = 223,
    IDS_PAGINA_WRITE = 224,
    // Clipboard failures.
    IDP_ABRIR_AREA_TRANSFERENCIA = 242,
    IDP_LER_AREA_TRANSFERENCIA = 243,
    ID_DICA_DO_DIA = 250,
    IDS_DICA_DO_DIA = 251,
    // The tip of the day: its heading and the tips file's failures.
    IDS_VOCE_SABIA = 252,
    IDS_DICAS_INEXISTENTE = 253,
    IDS_DICAS_ILEGIVEIS = 254,
    IDS_MENU_AJUDA = 255,

    // Titles given to a new study.
    IDS_TITULO1_PADRAO = 262,
    IDS_TITULO2_PADRAO = 263,

    // Messages.
    IDP_MAXIMO_DADOS = 264,
    IDP_DADO_NECESSARIO = 265,
    IDP_PRODUTO_NECESSARIO = 266,
    IDP_MATERIA_PRIMA_NECESSARIA = 267,
    IDP_INSUMO_NECESSARIO = 268,
    IDP_SALVAR_ALTERACOES = 269,
    IDP_CRIAR_RELATORIO = 270,
    // The kinds of study File New offers: description and list text.
    IDS_DESCRICAO_ESTUDO_INDUSTRIAL = 271,
    IDS_ESTUDO_INDUSTRIAL = 281,
    IDP_FORMATO_INVALIDO = 292,
    IDP_CUSTOS_FIXOS_NECESSARIOS = 293,
    IDP_CUSTOS_VARIAVEIS_NECESSARIOS = 294,
    IDP_NOME_EMPREENDIMENTO_INVALIDO = 295,
    IDP_PERIODO_EXCEDIDO = 296,
    IDP_TAXA_REMUNERACAO_NECESSARIA = 297,
    IDP_NUMERO_INVALIDO = 298,

    // The report document: formats it cannot write, types it cannot read, failed opens and saves.
    IDP_SALVAR_OUTRO_FORMATO = 110,
    IDS_BOTOES_SALVAR_TEXTO = 115,
    IDP_SALVAR_COMO_TEXTO = 118,
    IDP_DOCUMENTO_WORD6 = 134,
    IDS_BOTOES_WORD6 = 135,
    IDP_TIPO_ILEGIVEL = 216,
    IDP_MUITOS_ARQUIVOS_ABERTOS = 217,
    IDP_PASTA_CHEIA = 218,
    IDP_DOCUMENTO_EM_USO = 219,
    IDP_DISCO_PROTEGIDO = 229,

    // The program's title and the status bar's idle text.
    IDS_TITULO_APLICACAO = 57344,
    IDS_MENSAGEM_OCIOSA = 57345,

    // The framework's file titles and prompts of the rich-edit document.
    IDS_TITULO_SALVAR_COMO = 61441,
    IDS_TITULO_SALVAR_COPIA = 61444,
    IDP_FALHA_ABRIR_DOCUMENTO = 61697,
    IDP_FALHA_GRAVAR_DOCUMENTO = 61698,
    IDP_CAMINHO_INVALIDO = 61729,
    IDP_DISCO_CHEIO = 61730,
    IDP_ACESSO_NEGADO_LER = 61731,
    IDP_ACESSO_NEGADO_GRAVAR = 61732,
    IDP_ERRO_LER_ARQUIVO = 61733,
    IDP_ERRO_GRAVAR_ARQUIVO = 61734,
    // The framework's default for a failed read (its generic read prompt).
    IDP_FALHA_LER_DOCUMENTO = IDP_ERRO_LER_ARQUIVO,

    // The framework's own texts (our range, above every id the program uses).
    IDS_SEM_TITULO = 0xFE00,
    IDS_SALVAR_COMO,
    IDP_PERGUNTA_SALVAR,
    IDP_FALHA_ABRIR_ARQUIVO,
    IDP_FALHA_LER_ARQUIVO,
    IDP_FALHA_GRAVAR_ARQUIVO,
    IDP_ACESSO_NEGADO,
    // Why a file could not be opened, shown in IDP_FALHA_ABRIR_ARQUIVO.
    IDS_CAUSA_INEXISTENTE,
    IDS_CAUSA_ACESSO_NEGADO,
    IDS_CAUSA_PASTA,
    IDS_CAUSA_NAO_REGULAR,
    IDS_CAUSA_CAMINHO_INVALIDO,
    IDS_CAUSA_DISPOSITIVO,
    IDS_CAUSA_SISTEMA,

    // The platform layer's texts: file questions, message-box buttons, data exchange.
    IDS_ABRIR = 0xFE10,
    IDS_TODOS_ARQUIVOS,
    IDS_BOTAO_OK,
    IDS_BOTAO_CANCELAR,
    IDS_BOTAO_SIM,
    IDS_BOTAO_NAO,
    IDS_BOTAO_ANULAR,
    IDS_BOTAO_REPETIR,
    IDS_BOTAO_IGNORAR,
    IDP_DDX_INTEIRO,
    IDP_DDX_NUMERO,
    IDP_DDX_INTEIRO_FAIXA,
    IDP_DDX_NUMERO_FAIXA,
    IDP_DDX_TAMANHO_TEXTO,
    // The framework's command prompts ("prompt\ntip") share the command ids (idsComandos.h).
};
