/*
 * Holds the program's texts in one constant table ordered by id and hands them out as std::string
 * copies. CarregarString finds a text by binary search, the two FormatarString overloads build on
 * it to fill the %1 and %2 places, and SubString cuts one line out of a text that packs several
 * parts separated by '\n'. The table is fixed at compile time, so there is nothing to initialise
 * and no order of calls to respect. An unknown id shows up as an empty string all the way through,
 * not as an error.
 */
#include "resources/Strings.h"

#include "resources/ids.h"
#include "resources/idsComandos.h"

#include <algorithm>
#include <iterator>

namespace {

// One row of kTabela. It holds only an integer and a pointer to a literal, which lets the whole
// table be constexpr and be checked by the static_assert that follows it.
struct Entrada {
    // Sort key of the table. A new row goes where its numeric value falls, which depends on the
    // values in the id headers and not on the name or the subject of the text.
    unsigned nId;
    // Points to a string literal, so nothing is owned or freed. The text may carry %1 and %2 for
    // FormatarString, printf-style marks such as %d%%, which this code leaves untouched, or
    // several parts separated by '\n' for SubString.
    const char* texto;
};

// Kept in id order.
constexpr Entrada kTabela[] = {
    {IDP_FALHA_OLE, "Inicialização OLE falhou. O Dunmor não poderá continuar."},
    {IDP_MEDIDA_INVALIDA, "Esta não é uma medida válida."},
    {IDS_PROGRESSO_FORMATANDO, "%d%% completo  Formatando ... Aguarde"},
    {IDS_PROGRESSO, "%d%% completo"},
    {IDP_SALVAR_OUTRO_FORMATO, "Não foi possível salvar no formato corrente. Deseja salvar em outro formato?"},
    {IDP_FALHA_RICHEDIT, "Não foi possível carregar o controle RichEdit control DLL.  O arquivo RICHED32.DLL pode estar perdido ou corrompido."},
    {IDS_FONTE_RICO, "MS Sans Serif"},
    {IDS_BOTOES_SALVAR_TEXTO, "&Word 6.0 Document\n&Rich Text Document\n&Text Document\nCancel"},
    {IDS_FONTE_TEXTO, "Courier New"},
    {IDP_SALVAR_COMO_TEXTO, "Você irá salvar o documento no formato de Texto, o que irá remover todas as  formatações. Salvar %1 como"},
    {IDS_SALVANDO_ARQUIVO, "Salvando Arquivo.  Por favor, aguarde."},
    {IDS_FORMATANDO_AGUARDE, "Formatando.. Por favor, aguarde."},
    {IDS_ALINHAMENTO_ESQUERDA, "Esquerda"},
    {IDS_ALINHAMENTO_CENTRO, "Centro"},
    {IDS_ALINHAMENTO_DIREITA, "Direita"},
    {IDP_MEDIDA_FAIXA, "Valores deverão estar entre  %1 e %2."},
    {IDP_TAMANHO_INVALIDO, "Número inválido."},
    {IDP_TAMANHO_FORA_FAIXA, "O número deverá estar entre 1 e 1638."},
    {IDR_MAINFRAME, "Quorimex"},
    {IDP_DOCUMENTO_WORD6, "Este documento foi criado pelo Word 6.0. Dunmor não suporta todas as ferramentas disponíveis no  Word 6.0. Você poderá perder informações salvando o arquivo com o mesmo nome e extensão."},
    {IDS_BOTOES_WORD6, "&Save\nSave &As...\nCancelar"},
    {IDS_TIPO_TEXTO, "Text Document\nText Documents (*.txt)\n*.txt\nText Document"},
    {IDS_TIPO_RTF, "Rich Text Format (RTF)\nRich Text Format (*.rtf)\n*.rtf\nRich Text Document"},
    {IDP_MODELO_PROTEGIDO, "Modelo protegido por senha !"},
    {IDS_TIPO_WRITE, "Windows Write\nWindows Write (*.wri)\n*.wri\nWrite Document"},
    {IDS_TIPO_TODOS, "Todos\nTodos os documentos (*.*)\n*.*"},
    {IDS_TIPO_WORD6, "Word for Windows 6.0\nWord for Windows 6.0 (*.doc)\n*.doc\nWord Document"},
    {IDS_TIPO_WORD2, "Word for Windows 2.0\nWord for Windows 2.0 (*.doc)\n*.doc"},
    {IDS_TIPO_EXECUTAVEL, "Executável\nExecutável (*.exe)\n*.exe"},
    {IDS_TIPO_TEXTO_DOS, "Documento Texto no formato MS-DOS\nDocumento Texto no formato MS-DOS (*.txt)\n*.txt\nTexto MS-DOS"},
    {IDR_ESTUDO, "\nEstudo1-\nEstudo1-\nArquivos Quorimex (*.qrx)\n.qrx\nQuorimex.Document\nArquivo do Quorimex"},
    {IDP_PROCURA_FINALIZADA, "Dunmor finalizou a procura neste documento."},
    {IDS_DICA_NOME_FONTE, "Troca a fonte na seleção\nFonte"},
    {IDS_DICA_TAMANHO_FONTE, "Troca o tamanho da fonte selecionada\nTamanho da Fonte"},
    {IDS_FORMATAR, "Formatar"},
    {IDS_UNIDADE_ASPAS, "\""},
    {IDS_UNIDADE_IN, "in"},
    {IDS_UNIDADE_INCH, "inch"},
    {IDS_UNIDADE_INCHES, "inches"},
    {IDS_UNIDADE_CM, "cm"},
    {IDS_UNIDADE_PT, "pt"},
    {IDS_UNIDADE_PI, "pi"},
    {IDP_MUITAS_TABULACOES, "Existem muitas tabulações definidas neste parágrafo."},
    {IDP_TIPO_ILEGIVEL, "Não foi possível carregar os arquvivos %1."},
    {IDP_MUITOS_ARQUIVOS_ABERTOS, "Impossível abrir %1.  Existem muitos arquivos abertos simultaneamente."},
    {IDP_PASTA_CHEIA, "Impossível criar %1. Esta pasta está cheia. Use outra pasta ou exclua alguns arquivos dela."},
    {IDP_DOCUMENTO_EM_USO, "O documento %1 está em uso por outro aplicativo e não pode ser acessado."},
    {IDS_PAGINA_TEXTO, "Texto"},
    {IDS_PAGINA_RTF, "Texto Rich "},
    {IDS_PAGINA_WORD6, "Word 6"},
    {IDS_OPCOES, "Opções"},
    {IDS_PAGINA_WRITE, "Write"},
    {IDP_DISCO_PROTEGIDO, "Não foi possível salvar %1.\nO disco está protegido contra gravações.\nArquivo não pode ser salvo em disco protegido."},
    {IDP_ABRIR_AREA_TRANSFERENCIA, "Não foi possível abrir a área de transferência!"},
    {IDP_LER_AREA_TRANSFERENCIA, "Não foi possível ler a área de transferência!"},
    {ID_DICA_DO_DIA, "Mostra uma dica de uso do Quorimex\nDica do dia"},
    {IDS_DICA_DO_DIA, "&Dica do dia..."},
    {IDS_VOCE_SABIA, "Você sabia que..."},
    {IDS_DICAS_INEXISTENTE, "Arquivo de dicas inexistente"},
    {IDS_DICAS_ILEGIVEIS, "Não foi possível ler as dicas do dia"},
    {IDS_MENU_AJUDA, "&Ajuda"},
    // The report template: no filter of its own (File Open lists the report types).
    {IDR_RELATORIO, "\nRelatório\nRelatório\n\n\nQuorimex.Relatorio\nRelatório do Quorimex"},
    {IDS_TITULO1_PADRAO, "Quorimex - Sistema de Avaliações Econômicas"},
    {IDS_TITULO2_PADRAO, "Avaliações de Equipamentos Industriais"},
    {IDP_MAXIMO_DADOS, "Número máximo de dados extrapolado!"},
    {IDP_DADO_NECESSARIO, "É necessário definir pelo menos um dado!"},
    {IDP_PRODUTO_NECESSARIO, "É necessário definir pelo menos um produto!"},
    {IDP_MATERIA_PRIMA_NECESSARIA, "É necessário definir pelo menos uma metéria prima!"},
    {IDP_INSUMO_NECESSARIO, "É necessário definir pelo menos um insumo!"},
    {IDP_SALVAR_ALTERACOES, "Deseja salvar as alterações?"},
    {IDP_CRIAR_RELATORIO, "Não foi possível criar o relatório !"},
    {IDS_DESCRICAO_ESTUDO_INDUSTRIAL, "Avaliação Econômica de Empreendimentos Industriais, Cooperativas, AgroIndústrias, etc."},
    {IDS_ESTUDO_INDUSTRIAL, "Avaliação de Empreendimentos Industriais"},
    {IDP_FORMATO_INVALIDO, "Formato de Arquivo Inválido!"},
    {IDP_CUSTOS_FIXOS_NECESSARIOS, "É necessário definir os Custos Fixos!"},
    {IDP_CUSTOS_VARIAVEIS_NECESSARIOS, "É necessário definir os Custos Variáveis!"},
    {IDP_NOME_EMPREENDIMENTO_INVALIDO, "Nome para o Empreendimento é inválido!"},
    {IDP_PERIODO_EXCEDIDO, "Período econômico ultrapassa o limite máximo!"},
    {IDP_TAXA_REMUNERACAO_NECESSARIA, "É necessário definir a Taxa de Remuneração!"},
    {IDP_NUMERO_INVALIDO, "Este não é um número válido!"},
    {ID_COR_PRETO, "Preto"},
    {ID_COR_MARRON, "Marron"},
    {ID_COR_VERDE, "Verde"},
    {ID_COR_OLIVA, "Oliva"},
    {ID_COR_AZUL_ESCURO, "Azul escuro"},
    {ID_COR_ROXO, "Roxo"},
    {ID_COR_VERDE_CLARO, "Verde claro"},
    {ID_COR_CINZA, "Cinza"},
    {ID_COR_PRATA, "Prata"},
    {ID_COR_VERMELHO, "Vermelho"},
    {ID_COR_LIMA, "Lima"},
    {ID_COR_AMARELO, "Amarelo"},
    {ID_COR_AZUL, "Azul"},
    {ID_COR_ROSA, "Rosa"},
    {ID_COR_AZUL_MARINHO, "Azul Marinho"},
    {ID_COR_BRANCO, "Branco"},
    {ID_COR_AUTOMATICO, "Automático"},
    {ID_DADOS_PRODUTOS, "Editar Produtos\nProdutos"},
    {ID_DADOS_INSUMOS_PRINCIPAIS, "Editar Insumos Principais\nInsumos Principais"},
    {ID_DADOS_DEMAIS_INSUMOS, "Editar Demais Insumos\nDemais Insumos"},
    {ID_VARIACAO_PRODUTOS, "Incrementos percentuais no Cenário de Produtos\nIncrementos - Produtos"},
    {ID_EQUIPAMENTOS_OBSOLETISMO, "Operar dados\nOperar Dados"},
    {ID_FERRAMENTAS_CALCULAR, "Calcular os Valores Econômicos e o Custo de Reedição\nCalcular"},
    {ID_FERRAMENTAS_RESULTADOS, "Resultados da Avaliação Econômica do Empreendimento\nResultados"},
    {ID_PARETTO_PARAMETROS, "Definir os parâmetros para os diagramas de paretto\nDiagrama de Paretto"},
    {ID_VARIACAO_INSUMOS_PRINCIPAIS, "Incrementos percentuais no Cenário de Insumos Principais\nIncrementos - Insumos Principais"},
    {ID_VARIACAO_DEMAIS_INSUMOS, "Incrementos percentuais no Cenário - Demais Insumos\nIncrementos - Demais Insumos"},
    {ID_CENARIO_BASICO, "Dados de entrada - Cenário Básico\nCenário Básico"},
    {ID_CENARIO_OTIMISTA, "Dados de entrada - Cenário Otimista\nCenário Otimista"},
    {ID_CENARIO_MAIS_OTIMISTA, "Dados de entrada - Cenário Mais Otimista\nCenário Mais Otimista"},
    {ID_CENARIO_OTIMISTA_MAXIMO, "Dados de entrada - Cenário Otimista Máximo\nCenário Otimista Máximo"},
    {ID_CENARIO_PESSIMISTA, "Dados de entrada - Cenário Pessimista\nCenário Pessimista"},
    {ID_CENARIO_MAIS_PESSIMISTA, "Dados de entrada - Cenário Mais Pessimista\nCenário Mais Pessimista"},
    {ID_CENARIO_PESSIMISTA_MAXIMO, "Dados de entrada - Cenário Pessimista Máximo\nCenário Pessimista Máximo"},
    {ID_REEDICAO_EXISTENTES, "Benfeitorias Existentes\nBenfeitorias"},
    {ID_ARQUIVO_PROPRIEDADES, "Exibir informações sobre o modelo ativo\nPropriedades"},
    {ID_PARAMETROS_INICIAIS, "Parâmetros Iniciais do Empreendimento\nEditar Parâmetros Iniciais"},
    {ID_EQUIPAMENTOS_CRITICIDADE, "Planilha de Equipamentos\nEquipamentos"},
    {ID_ALIQUOTAS_PRODUTOS, "Alíquotas sobre Produtos\nAlíquotas sobre Produtos"},
    {ID_ALIQUOTAS_INSUMOS_PRINCIPAIS, "Alíquotas sobre Insumos Principais\nAlíquotas sobre Insumos Principais"},
    {ID_ALIQUOTAS_DEMAIS_INSUMOS, "Alíquotas sobre Demais Insumos\nAlíquotas sobre Demais Insumos"},
    {ID_REEDICAO_DADOS_DEPRECIACAO, "Dados para depreciação física\nDepreciação Física"},
    {ID_REEDICAO_DEPRECIACAO_CONTABIL, "Depreciação Contábil\nDepreciação Contábil"},
    {ID_REEDICAO_RESULTADOS, "Custo de Reedição\nCusto de Reedição"},
    {ID_ALIQUOTAS_IR_CS, "Alíquotas sobre Imposto Renda e CS\nAlíquotas sobre IR e CS"},
    {ID_REEDICAO_PARAMETROS, "Parâmetros complementares de Benfeitorias\nParâmetros"},
    {ID_DADOS_BALANCO_MASSA, "Editar e/ou alterar o Balanço de Massa\nBalanço de Massa"},
    {ID_AVALIACAO_FLUXO_CAIXA, "Fluxo de Caixa\nFluxo de Caixa"},
    {ID_AVALIACAO_RESULTADOS, "Resultado da Avaliação Econômica\nResultados e Estatísticas"},
    {ID_DADOS_NECESSIDADE_INSUMOS, "Planilha demonstrativa da Necessidade dos Insumos Principais\nNecessidade Insumos Principais"},
    {ID_FERRAMENTAS_RECEITAS, "Planilha de Receitas\nReceitas"},
    {ID_PARETTO_RECEITAS, "iagrama de Paretto sobre Receitas\nDiagrama de Paretto - Receitas"},
    {ID_CENARIO_EM_ESTUDO, "Cenário em Estudo\nCenário em Estudo"},
    {ID_DADOS_EMPREENDIMENTO, "Definir Taxas Financeiras do Empreendimento\nTaxas"},
    {ID_CUSTOS_FIXOS, "Custos Fixos\nCustos Fixos"},
    {ID_PARETTO_CUSTOS, "Diagrama de Paretto sobre Custos\nDiagrama de Paretto - Custos"},
    {ID_CUSTOS_VARIAVEIS, "Demais Custos Variávies\nCustos Variáveis"},
    {ID_CUSTOS_TOTAL, "Custo Total\nCusto Total"},
    {ID_CAPITAL_GIRO_PRODUTOS, "Definição de prazos para cálculo do capital de giro"},
    {ID_CAPITAL_GIRO_INSUMOS_PRINCIPAIS, "Definição de prazos para cálculo do capital de giro"},
    {ID_CAPITAL_GIRO_DEMAIS_INSUMOS, "Definição de prazos para cálculo do capital de giro"},
    {ID_CAPITAL_GIRO_PARAMETROS, "Parâmetros adicionais para cálculo do capital de giro"},
    {ID_CAPITAL_GIRO_CALCULO, "Cálculo do Capital de Giro"},
    {ID_EQUIPAMENTOS_OPCOES, "Opções - Depreciação Física/Manutenção\nDepreciação Física/Manutenção"},
    {ID_GRAFICOS_GALERIA, "Galeria de Gráficos\nGaleria de Gráficos"},
    {ID_AVALIACAO_VALOR_ADOTADO, "Valor a ser adotado na avaliação"},
    {IDS_TITULO_APLICACAO, "Quorimex"},
    {IDS_MENSAGEM_OCIOSA, "Para obter ajuda, pressione F1"},
    {ID_FILE_NEW, "Cria um novo documento\nNovo"},
    {ID_FILE_OPEN, "Abre um documento existente\nAbrir"},
    {ID_FILE_CLOSE, "Fecha o documento ativo\nFechar"},
    {ID_FILE_SAVE, "Salva o documento ativo\nSalvar"},
    {ID_FILE_SAVE_AS, "Salva o documento ativo com um novo nome\nSalvar Como"},
    {ID_FILE_PAGE_SETUP, "Escolher as opções de impressão\nConfigurar Página"},
    {ID_FILE_PRINT_SETUP, "Altera a impressora e suas opções\nConfigurar Impressora"},
    {ID_FILE_PRINT, "Imprime o documento ativo\nImprimir"},
    {ID_FILE_PRINT_PREVIEW, "Mostra as páginas inteiras\nVisualizar Impressão"},
    {ID_EDIT_COPY, "Copia a seleção para a área de transferência\nCopiar"},
    {ID_EDIT_CUT, "Recorta a seleção para a área de transferência\nRecortar"},
    {ID_EDIT_FIND, "Localiza o texto especificado\nLocalizar"},
    {ID_EDIT_PASTE, "Insere o conteúdo da área de transferência\nColar"},
    {ID_EDIT_UNDO, "Desfaz a última ação\nDesfazer"},
    {ID_APP_ABOUT, "Mostra informações do programa, número da versão e direitos autorais\nSobre"},
    {ID_APP_EXIT, "Encerra o programa; pergunta se deseja salvar os documentos\nSair"},
    {ID_CONTEXT_HELP, "Mostra a ajuda do botão, menu ou janela clicado\nAjuda"},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
    {IDS_TITULO_SALVAR_COMO, "Salvar como"},
    {IDS_TITULO_SALVAR_COPIA, "Salvar cópia como"},
    {IDP_FALHA_ABRIR_DOCUMENTO, "Falha ao abrir o documento %1."},
    {IDP_FALHA_GRAVAR_DOCUMENTO, "Falha ao salvar o documento %1."},
    {IDP_CAMINHO_INVALIDO, "Não foi possível abrir %1: o caminho é inválido ou o arquivo não existe."},
    {IDP_DISCO_CHEIO, "Não foi possível salvar %1: o disco está cheio."},
    {IDP_ACESSO_NEGADO_LER, "Não foi possível abrir %1 para leitura: acesso negado."},
    {IDP_ACESSO_NEGADO_GRAVAR, "Não foi possível salvar %1: o arquivo é somente leitura ou o acesso foi negado."},
    {IDP_ERRO_LER_ARQUIVO, "Ocorreu um erro inesperado ao ler %1."},
    {IDP_ERRO_GRAVAR_ARQUIVO, "Ocorreu um erro inesperado ao salvar %1."},
    {IDS_SEM_TITULO, "Sem título"},
    {IDS_SALVAR_COMO, "Salvar como"},
    {IDP_PERGUNTA_SALVAR, "Deseja salvar as alterações em %1?"},
    {IDP_FALHA_ABRIR_ARQUIVO, "Não foi possível abrir o arquivo %1: %2."},
    {IDP_FALHA_LER_ARQUIVO, "Não foi possível ler o arquivo %1: o arquivo está danificado ou incompleto."},
    {IDP_FALHA_GRAVAR_ARQUIVO, "Não foi possível gravar o arquivo %1. As alterações não foram salvas."},
    {IDP_ACESSO_NEGADO, "Acesso ao arquivo negado !"},
    {IDS_CAUSA_INEXISTENTE, "o arquivo não existe"},
    {IDS_CAUSA_ACESSO_NEGADO, "acesso negado"},
    {IDS_CAUSA_PASTA, "é uma pasta, não um arquivo"},
    {IDS_CAUSA_NAO_REGULAR, "não é um arquivo comum"},
    {IDS_CAUSA_CAMINHO_INVALIDO, "o caminho não é válido"},
    {IDS_CAUSA_DISPOSITIVO, "erro de leitura no dispositivo"},
    {IDS_CAUSA_SISTEMA, "erro do sistema (%1)"},
    {IDS_ABRIR, "Abrir"},
    {IDS_TODOS_ARQUIVOS, "Todos os arquivos (*.*)"},
    {IDS_BOTAO_OK, "OK"},
    {IDS_BOTAO_CANCELAR, "Cancelar"},
    {IDS_BOTAO_SIM, "&Sim"},
    {IDS_BOTAO_NAO, "&Não"},
    {IDS_BOTAO_ANULAR, "&Anular"},
    {IDS_BOTAO_REPETIR, "&Repetir"},
    {IDS_BOTAO_IGNORAR, "&Ignorar"},
    {IDP_DDX_INTEIRO, "Digite um número inteiro."},
    {IDP_DDX_NUMERO, "Digite um número."},
    {IDP_DDX_INTEIRO_FAIXA, "Digite um número inteiro entre %1 e %2."},
    {IDP_DDX_NUMERO_FAIXA, "Digite um número entre %1 e %2."},
    {IDP_DDX_TAMANHO_TEXTO, "Digite no máximo %1 caracteres."},
};

// The binary search in CarregarString is only correct on a sorted table, so a row put in the wrong
// place, or an id renumbered past its neighbour, stops the build here instead of making some texts
// impossible to find at run time. Equal neighbouring ids pass this check, because it only rejects
// a row whose id is lower than the one before it; with such a pair, the lookup returns the first
// of the two.
static_assert(std::is_sorted(std::begin(kTabela), std::end(kTabela),
                             [](const Entrada& a, const Entrada& b) { return a.nId < b.nId; }));

} // namespace

// Returns the text exactly as stored, with its places, '&' marks and line breaks still in it;
// filling and splitting are left to the functions below. The result is a fresh copy that the
// caller may change freely, as FormatarString does.
std::string CarregarString(unsigned nId) {
    // Finds the first row whose id is not less than nId. The comparison takes a row on the left
    // and a bare id on the right, so no dummy Entrada has to be built for the search.
    auto it = std::lower_bound(std::begin(kTabela), std::end(kTabela), nId,
                               [](const Entrada& e, unsigned id) { return e.nId < id; });
    // For an id that is not in the table, the search stops at the next higher row or at the end.
    // The end must therefore be ruled out before the row is read, and the id compared before its
    // text is used. The empty std::string in the other branch also makes the whole expression a
    // std::string, so the literal is copied into the result.
    return (it != std::end(kTabela) && it->nId == nId) ? it->texto : std::string();
}

// Fills the first %1 of the text with arg1. The inserted text is not scanned again, so a file name
// that itself contains "%1" comes out unchanged. With IDP_PERGUNTA_SALVAR and "a.txt" the result
// ends in "em a.txt?". A text without %1 is returned as loaded and arg1 is ignored, and an unknown
// id gives an empty string.
std::string FormatarString(unsigned nId, std::string_view arg1) {
    std::string s = CarregarString(nId);
    auto pos = s.find("%1");
    if (pos != std::string::npos) s.replace(pos, 2, arg1);
    return s;
}

// Fills one %1 and one %2, in whichever order the text has them, so a reworded or translated text
// may swap the two places without a change here. A place that the text lacks is skipped and its
// argument ignored.
std::string FormatarString(unsigned nId, std::string_view arg1, std::string_view arg2) {
    std::string s = CarregarString(nId);
    // Both places are found in the text itself, so that an argument holding "%2" (a file
    // name may) is shown as it is; the later one is replaced first.
    std::size_t p1 = s.find("%1"), p2 = s.find("%2");
    // Replaces the two characters of a place found earlier. A position of npos means that the
    // place does not exist; the test is needed because std::string::replace throws when the
    // position lies past the end of the string.
    auto trocar = [&s](std::size_t p, std::string_view a) {
        if (p != std::string::npos) s.replace(p, 2, a);
    };
    // Replacing a place changes the length of everything after it, so the later place goes first
    // and the earlier position stays valid. In IDP_DDX_NUMERO_FAIXA, %1 is at byte 24 and %2 at
    // byte 29, with the accented letter taking two bytes in UTF-8. Putting "0,5" in place of %1
    // first would push %2 to 30, and the stored 29 would then point at the space before it.
    if (p2 != std::string::npos && (p1 == std::string::npos || p2 > p1)) {
        trocar(p2, arg2);
        trocar(p1, arg1);
    } else {
        // Reached when %2 comes before %1 or is absent. In the first case %1 is the later place
        // and so goes first; in the second, only the first call has an effect.
        trocar(p1, arg1);
        trocar(p2, arg2);
    }
    return s;
}

// Returns part i, counted from zero, of a text whose parts are separated by '\n'. For
// IDS_TIPO_RTF, part 2 is "*.rtf" and part 4 does not exist, which gives an empty string. A part
// that is present but empty gives the same result, so a caller cannot tell the two apart:
// IDR_RELATORIO starts with '\n', which makes its part 0 empty, and its parts 3 and 4 are empty as
// well.
std::string SubString(std::string_view texto, int i) {
    std::size_t ini = 0;
    // Each turn moves ini just past the next separator, so after i turns it stands on the first
    // character of part i. For "Abre um documento existente\nAbrir" and i = 1, the '\n' is at 27
    // and ini becomes 28. With i at zero or below the loop does not run and the first part is
    // returned.
    for (int k = 0; k < i; ++k) {
        ini = texto.find('\n', ini);
        // Fewer than i separators means that the part does not exist. Leaving here also matters
        // for the arithmetic, since the increment below would wrap npos round to 0 and start again
        // from the first part.
        if (ini == std::string_view::npos) return {};
        ++ini;
    }
    // The last part has no separator after it, so a failed search means that it runs to the end of
    // the text. When the text ends in '\n', ini may equal its size; substr accepts that position
    // and gives an empty part. The returned string is a copy and does not depend on how long texto
    // stays alive.
    std::size_t fim = texto.find('\n', ini);
    return std::string(texto.substr(ini, fim == std::string_view::npos ? std::string_view::npos : fim - ini));
}
