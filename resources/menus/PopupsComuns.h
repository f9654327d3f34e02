/*
 * Builds the popups of the menu bars as flat lists of ItemMenu records and joins them into one
 * bar. Nesting rests on order alone: a Popup record opens a level and a FimPopup closes the one
 * opened last, so each list must close whatever it opens before Juntar puts the next after it.
 * Every builder returns a new vector, so a bar can alter its copy, as menu 259 does with Arquivo
 * and Editar, and leave the others as they are. The functions are inline because several sources
 * include this header.
 */
#pragma once
// Popups that several menu bars carry item for item: the study window's and the report's.
#include "resources/Recursos.h"
#include "resources/idsComandos.h"

#include <initializer_list>
#include <vector>

namespace popups {
using I = ItemMenu;

// Used by bars 131, 176 and 259, so an entry added here shows up in all three. Menu 259 looks for
// ID_FILE_PAGE_SETUP to put its own command there; without that id its page setup would silently
// stay the study's.
inline std::vector<ItemMenu> Arquivo() {
    // The text after \t is only shown at the right of the entry. It creates no shortcut, so it has
    // to be kept in step with the accelerators by hand.
    return {
        {I::Popup, 0, "&Arquivo"},
        {I::Item, ID_FILE_NEW, "&Novo...\tCtrl+N"},
        {I::Item, ID_FILE_OPEN, "&Abrir...\tCtrl+A"},
        {I::Item, ID_FILE_CLOSE, "&Fechar"},
        {I::Item, ID_FILE_SAVE, "&Salvar\tCtrl+S"},
        {I::Item, ID_FILE_SAVE_AS, "Salvar &Como ..."},
        {I::Separador},
        {I::Item, ID_FILE_PRINT, "&Imprimir...\tCtrl+P"},
        {I::Item, ID_FILE_PRINT_PREVIEW, "&Visualizar Impressão ..."},
        {I::Item, ID_FILE_PRINT_SETUP, "C&onfigurar Impressora ..."},
        {I::Item, ID_FILE_PAGE_SETUP, "Configurar Pá&gina ..."},
        {I::Separador},
        {I::Item, ID_ARQUIVO_PROPRIEDADES, "Proprie&dades ..."},
        {I::Separador},
        {I::Item, ID_FILE_SEND_MAIL, "&Enviar..."},
        {I::Separador},
        {I::Item, ID_FILE_MRU_FILE1, "Arquivo Recente"},
        {I::Separador},
        {I::Item, ID_APP_EXIT, "Sai&r"},
        {I::FimPopup},
    };
}

// The closing FimPopup must remain the last record, since menu 259 removes it to append its object
// items and then closes the popup itself.
inline std::vector<ItemMenu> Editar() {
    return {
        {I::Popup, 0, "&Editar"},
        {I::Item, ID_EDIT_UNDO, "&Desfazer\tCtrl+Z"},
        {I::Separador},
        {I::Item, ID_EDIT_CUT, "Recor&tar\tCtrl+X"},
        {I::Item, ID_EDIT_COPY, "&Copiar\tCtrl+C"},
        {I::Item, ID_EDIT_PASTE, "C&olar\tCtrl+V"},
        {I::Item, ID_EDIT_PASTE_SPECIAL, "Col&ar Especial..."},
        {I::Item, ID_EDIT_CLEAR, "&Limpar\tDel"},
        {I::Item, ID_EDIT_SELECT_ALL, "&Selecionar Tudo\tCtrl+T"},
        {I::Separador},
        {I::Item, ID_EDIT_FIND, "&Localizar...\tCtrl+F"},
        {I::Item, ID_EDIT_REPEAT, "Localizar Próximo\tF3"},
        {I::Item, ID_EDIT_REPLACE, "S&ubstituir...\tCtrl+H"},
        {I::FimPopup},
    };
}

// Placed last in each bar that uses it.
inline std::vector<ItemMenu> Ajuda() {
    return {
        {I::Popup, 0, "&Ajuda"},
        {I::Item, ID_HELP_FINDER, "&Tópicos da Ajuda"},
        {I::Separador},
        {I::Item, ID_APP_ABOUT, "&Sobre Quorimex ..."},
        {I::FimPopup},
    };
}

// "&Inserir": date and time, object.
inline std::vector<ItemMenu> Inserir() {
    // These ids are plain numbers, so a renumbering in idsComandos.h would not reach them, nor
    // would a search for the command's name find them.
    return {
            {I::Popup, 0, "&Inserir"},
            {I::Item, 32776, "&Data e Hora..."},
            {I::Item, 57856, "&Objeto..."},
            {I::FimPopup},
    };
}

// "F&ormatar": font, bullet, paragraph, tabs.
inline std::vector<ItemMenu> Formatar() {
    // Used by bars 176 and 259 but not by 131, which has no document to format.
    return {
            {I::Popup, 0, "F&ormatar"},
            {I::Item, 57696, "&Fonte..."},
            {I::Item, 32775, "&Marcador"},
            {I::Item, 32777, "&Parágrafo..."},
            {I::Item, 32778, "&Tabulação..."},
            {I::FimPopup},
    };
}

// "E&xibir": the bars, the navigation control and the options.
inline std::vector<ItemMenu> Exibir() {
    // Menu 131 has its own version of this popup, so bars 32853, 32839 and 32901 are listed there
    // as well; rename or drop one here and the two menus part ways.
    return {
            {I::Popup, 0, "E&xibir"},
            {I::Item, ID_VIEW_TOOLBAR, "Barra de &Ferramentas Padrão"},
            {I::Item, 32853, "Barra de Ferramentas &Edição"},
            {I::Item, 32903, "&Barra de Ferramentas &Cálculo"},
            {I::Item, 32839, "&Barra de Ferramentas Formatação"},
            {I::Item, ID_VIEW_STATUS_BAR, "Barra de &Status"},
            {I::Separador},
            {I::Item, 32901, "Controle de Navegação"},
            {I::Separador},
            {I::Item, 32774, "&Opções..."},
            {I::FimPopup},
    };
}

// The study's own popups: "&Dados", "&Ferramentas", "&Tabelas" and "&Gráficos".
inline std::vector<ItemMenu> Estudo() {
    // One list holding four top-level popups, so Juntar receives it as a single part. The deepest
    // branch has three levels: Ferramentas, Equipamentos, Criticidade. There the FimPopup after
    // the maintenance cost closes Criticidade, which leaves the Caires entry in Equipamentos, and
    // the next one closes Equipamentos. A FimPopup lost or doubled moves everything after it to
    // another level. The two Paretto chart commands appear under both Ferramentas and Gráficos, so
    // an id does not mark a single entry. In "Ross && Reideck" the doubled ampersand shows as one.
    return {
            {I::Popup, 0, "&Dados"},
            {I::Popup, 0, "&Cenário Básico"},
            {I::Item, ID_DADOS_PRODUTOS, "Produtos"},
            {I::Item, ID_DADOS_INSUMOS_PRINCIPAIS, "Insumos Principais"},
            {I::Item, ID_DADOS_DEMAIS_INSUMOS, "Demais Insumos"},
            {I::FimPopup},
            {I::Popup, 0, "&Demais Cenários"},
            {I::Item, ID_VARIACAO_PRODUTOS, "Produtos"},
            {I::Item, ID_VARIACAO_INSUMOS_PRINCIPAIS, "Insumos Principais"},
            {I::Item, ID_VARIACAO_DEMAIS_INSUMOS, "Demais Insumos"},
            {I::FimPopup},
            {I::Popup, 0, "C&enários"},
            {I::Item, ID_CENARIO_BASICO, "Básico"},
            {I::Item, ID_CENARIO_OTIMISTA, "Otimista"},
            {I::Item, ID_CENARIO_MAIS_OTIMISTA, "Mais Otimista"},
            {I::Item, ID_CENARIO_OTIMISTA_MAXIMO, "Otimista Máximo"},
            {I::Item, ID_CENARIO_PESSIMISTA, "Pessimista"},
            {I::Item, ID_CENARIO_MAIS_PESSIMISTA, "Mais Pessimista"},
            {I::Item, ID_CENARIO_PESSIMISTA_MAXIMO, "Pessimista Máximo"},
            {I::FimPopup},
            {I::Separador},
            {I::Item, ID_DADOS_BALANCO_MASSA, "&Balanço de Massa ..."},
            {I::Item, ID_DADOS_NECESSIDADE_INSUMOS, "Necessidade - Insumos Principais"},
            {I::Separador},
            {I::Item, 32931, "&Adicionar ..."},
            {I::FimPopup},

            {I::Popup, 0, "&Ferramentas"},
            {I::Item, ID_FERRAMENTAS_CALCULAR, "&Calcular ..."},
            {I::Item, ID_PARETTO_PARAMETROS, "&Diagrama de Paretto - Parâmetros ..."},
            {I::Separador},
            {I::Item, ID_FERRAMENTAS_RECEITAS, "&Receitas sobre Produtos"},
            {I::Item, ID_PARETTO_RECEITAS, "Diagrama &Paretto sobre Receitas"},
            {I::Popup, 0, "Alíquotas - &Impostos"},
            {I::Item, ID_ALIQUOTAS_PRODUTOS, "Produtos"},
            {I::Item, ID_ALIQUOTAS_INSUMOS_PRINCIPAIS, "Insumos Principais"},
            {I::Item, ID_ALIQUOTAS_DEMAIS_INSUMOS, "Demais Insumos"},
            {I::Separador},
            {I::Item, ID_ALIQUOTAS_IR_CS, "Imposto Renda / Contribuição Social"},
            {I::FimPopup},
            {I::Separador},
            {I::Popup, 0, "Custo&s"},
            {I::Item, ID_CUSTOS_VARIAVEIS, "Custos Variáveis"},
            {I::Item, ID_CUSTOS_FIXOS, "Custos Fixos"},
            {I::Separador},
            {I::Item, ID_CUSTOS_TOTAL, "Custo Total"},
            {I::FimPopup},
            {I::Item, ID_PARETTO_CUSTOS, "Diagrama Paretto sobre Cu&stos"},
            {I::Separador},
            {I::Popup, 0, "Capital de &Giro"},
            {I::Item, ID_CAPITAL_GIRO_PRODUTOS, "Produtos"},
            {I::Item, ID_CAPITAL_GIRO_INSUMOS_PRINCIPAIS, "Insumos Principais"},
            {I::Item, ID_CAPITAL_GIRO_DEMAIS_INSUMOS, "Demais Insumos"},
            {I::Item, ID_CAPITAL_GIRO_CUSTOS_VARIAVEIS, "Custos Variáveis"},
            {I::Item, ID_CAPITAL_GIRO_CUSTOS_FIXOS, "Custos Fixos"},
            {I::FimPopup},
            {I::Item, ID_CAPITAL_GIRO_PARAMETROS, "Parâme&tros Adicionais ..."},
            {I::Item, ID_CAPITAL_GIRO_CALCULO, "Cálculo do Capita&l de Giro "},
            {I::Separador},
            {I::Popup, 0, "&Custo de Reedição"},
            {I::Item, ID_REEDICAO_EXISTENTES, "Existentes"},
            {I::Item, ID_REEDICAO_DADOS_DEPRECIACAO, "Dados para Depreciação Contábil"},
            {I::Item, ID_REEDICAO_PARAMETROS, "Parâmetros"},
            {I::Separador},
            {I::Item, ID_REEDICAO_DEPRECIACAO_CONTABIL, "Depreciação Contábil"},
            {I::Item, ID_REEDICAO_RESULTADOS, "Resultados - Custo de Reedição"},
            {I::FimPopup},
            {I::Popup, 0, "Equipamentos"},
            {I::Item, ID_EQUIPAMENTOS_OPCOES, "Depreciação Física/Manutenção"},
            {I::Popup, 0, "&Criticidade - Depreciação Física/Manutenção"},
            {I::Item, ID_EQUIPAMENTOS_CRITICIDADE, "Equipamentos"},
            {I::Item, ID_EQUIPAMENTOS_OBSOLETISMO, "Obsoletismo"},
            {I::Item, ID_EQUIPAMENTOS_MANUTENCAO, "Custo de Manutenção"},
            {I::FimPopup},
            {I::Item, ID_EQUIPAMENTOS_CAIRES, "Depreciação &Hélio de Caires"},
            {I::FimPopup},
            {I::Separador},
            {I::Popup, 0, "&Avaliação Empreendimento"},
            {I::Item, ID_AVALIACAO_FLUXO_CAIXA, "Fuxo Caixa"},
            {I::Item, ID_AVALIACAO_RESULTADOS, "Resultados e Estatísticas"},
            {I::Separador},
            {I::Item, ID_AVALIACAO_VALOR_ADOTADO, "Valor a ser adotado"},
            {I::FimPopup},
            {I::Item, ID_FERRAMENTAS_RESULTADOS, "Res&ultados"},
            {I::Separador},
            {I::Item, 32867, "Calculadora"},
            {I::FimPopup},

            {I::Popup, 0, "&Tabelas"},
            {I::Item, 32878, "Ross && Reideck"},
            {I::FimPopup},

            {I::Popup, 0, "&Gráficos"},
            {I::Item, ID_GRAFICOS_GALERIA, "Galeria de Gráficos"},
            {I::Separador},
            {I::Item, ID_PARETTO_RECEITAS, "Diagrama de Paretto - &Receitas"},
            {I::Item, ID_PARETTO_CUSTOS, "Diagrama de Paretto - &Custos"},
            {I::FimPopup},
    };
}

// A menu bar from its popups, in order.
inline std::vector<ItemMenu> Juntar(std::initializer_list<std::vector<ItemMenu>> partes) {
    // With no parts the result is an empty bar.
    std::vector<ItemMenu> itens;
    // Appends the records unchanged and in argument order, so that order is the bar's from left to
    // right. Inserir's 4 records followed by Ajuda's 5 give 9. Elements of an initializer_list are
    // const, so they are copied, not moved.
    for (const auto& p : partes) itens.insert(itens.end(), p.begin(), p.end());
    // Nesting is not checked here: a part that left a popup open would take the following popups
    // in as its submenus.
    return itens;
}
} // namespace popups
