#include "resources/Strings.h"

#include "resources/ids.h"
#include "resources/idsComandos.h"

#include <algorithm>
#include <iterator>

namespace {

struct Entrada {
    unsigned nId;
    const char* texto;
};

// Kept in id order.
constexpr Entrada kTabela[] = {
    {IDP_FALHA_OLE, "Inicialização OLE falhou. O Dunmor não poderá continuar."},
    {IDP_FALHA_RICHEDIT, "Não foi possível carregar o controle RichEdit control DLL.  O arquivo RICHED32.DLL pode estar perdido ou corrompido."},
    {IDR_MAINFRAME, "Quorimex"},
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
    {IDS_FORMATAR, "Formatar"},
    {IDS_UNIDADE_ASPAS, "\""},
    {IDS_UNIDADE_IN, "in"},
    {IDS_UNIDADE_INCH, "inch"},
    {IDS_UNIDADE_INCHES, "inches"},
    {IDS_UNIDADE_CM, "cm"},
    {IDS_UNIDADE_PT, "pt"},
    {IDS_UNIDADE_PI, "pi"},
    {IDP_ABRIR_AREA_TRANSFERENCIA, "Não foi possível abrir a área de transferência!"},
    {IDP_LER_AREA_TRANSFERENCIA, "Não foi possível ler a área de transferência!"},
    {ID_DICA_DO_DIA, "Mostra uma dica de uso do Quorimex\nDica do dia"},
    {IDS_DICA_DO_DIA, "&Dica do dia..."},
    {IDS_MENU_AJUDA, "&Ajuda"},
    {IDS_TITULO1_PADRAO, "Quorimex - Sistema de Avaliações Econômicas"},
    {IDS_TITULO2_PADRAO, "Avaliações de Equipamentos Industriais"},
    {IDP_MAXIMO_DADOS, "Número máximo de dados extrapolado!"},
    {IDP_DADO_NECESSARIO, "É necessário definir pelo menos um dado!"},
    {IDP_PRODUTO_NECESSARIO, "É necessário definir pelo menos um produto!"},
    {IDP_SALVAR_ALTERACOES, "Deseja salvar as alterações?"},
    {IDS_DESCRICAO_ESTUDO_INDUSTRIAL, "Avaliação Econômica de Empreendimentos Industriais, Cooperativas, AgroIndústrias, etc."},
    {IDS_ESTUDO_INDUSTRIAL, "Avaliação de Empreendimentos Industriais"},
    {IDP_FORMATO_INVALIDO, "Formato de Arquivo Inválido!"},
    {IDP_NOME_EMPREENDIMENTO_INVALIDO, "Nome para o Empreendimento é inválido!"},
    {IDP_PERIODO_EXCEDIDO, "Período econômico ultrapassa o limite máximo!"},
    {IDP_TAXA_REMUNERACAO_NECESSARIA, "É necessário definir a Taxa de Remuneração!"},
    {IDP_NUMERO_INVALIDO, "Este não é um número válido!"},
    {IDS_TITULO_APLICACAO, "Quorimex"},
    {IDS_MENSAGEM_OCIOSA, "Para obter ajuda, pressione F1"},
    {ID_FILE_NEW, "Cria um novo documento\nNovo"},
    {ID_FILE_OPEN, "Abre um documento existente\nAbrir"},
    {ID_FILE_CLOSE, "Fecha o documento ativo\nFechar"},
    {ID_FILE_SAVE, "Salva o documento ativo\nSalvar"},
    {ID_FILE_SAVE_AS, "Salva o documento ativo com um novo nome\nSalvar Como"},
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
    {IDS_SEM_TITULO, "Sem título"},
    {IDS_SALVAR_COMO, "Salvar como"},
    {IDP_PERGUNTA_SALVAR, "Deseja salvar as alterações em %1?"},
    {IDP_FALHA_ABRIR_ARQUIVO, "Não foi possível abrir o arquivo %1."},
    {IDP_FALHA_LER_ARQUIVO, "Não foi possível ler o arquivo %1: o arquivo está danificado ou incompleto."},
    {IDP_FALHA_GRAVAR_ARQUIVO, "Não foi possível gravar o arquivo %1. As alterações não foram salvas."},
    {IDP_ACESSO_NEGADO, "Acesso ao arquivo negado !"},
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

static_assert(std::is_sorted(std::begin(kTabela), std::end(kTabela),
                             [](const Entrada& a, const Entrada& b) { return a.nId < b.nId; }));

} // namespace

std::string CarregarString(unsigned nId) {
    auto it = std::lower_bound(std::begin(kTabela), std::end(kTabela), nId,
                               [](const Entrada& e, unsigned id) { return e.nId < id; });
    return (it != std::end(kTabela) && it->nId == nId) ? it->texto : std::string();
}

std::string FormatarString(unsigned nId, std::string_view arg1) {
    std::string s = CarregarString(nId);
    auto pos = s.find("%1");
    if (pos != std::string::npos) s.replace(pos, 2, arg1);
    return s;
}

std::string SubString(std::string_view texto, int i) {
    std::size_t ini = 0;
    for (int k = 0; k < i; ++k) {
        ini = texto.find('\n', ini);
        if (ini == std::string_view::npos) return {};
        ++ini;
    }
    std::size_t fim = texto.find('\n', ini);
    return std::string(texto.substr(ini, fim == std::string_view::npos ? std::string_view::npos : fim - ini));
}
