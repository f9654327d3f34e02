/*
 * Fills the tables of row titles that label the working-capital and cash-flow results. A row
 * number of the engine's tables is used directly as the index here, so the order of the strings
 * has to match the LinhaCapitalGiro and LinhaFluxoCaixa enums. Moving a title without its enum
 * value puts the wrong label on a row.
 */
#include "model/TitulosMotor.h"

// "Subtotal" stands at rows 8 and 13 and the printed numbering restarts at rows 9 and 14, so a row
// is identified by its index, not by its text or printed number.
const char* const g_szTitulosCapitalGiro[NUM_LINHAS_CAPITAL_GIRO] = {
    "1. Insumos Principais em Estoque",
    "2. Demais Insumos em Estoque",
    "3. Insumos Principais em Processamento",
    "4. Demais Insumos em Processamento",
    "5. Produtos Acabados em Estoque",
    "6. Venda dos Produtos",
    " . Despesas com Manutenção",
    "7. Eventuais - Caixa Mínimo",
    "Subtotal",
    "1. Compra de Insumos Principais",
    "2. Compra Demais Insumos",
    "3. Impostos",
    "4. Custos Fixos e Variáveis a pagar",
    "Subtotal",
    "1. Capital de Giro Necessário Anual",
    "2. Necessidade de Investimento em Capital de Giro",
    "3. Valor Presente do Capital de Giro",
};

const char* const g_szSecoesCapitalGiro[3] = {"Necessidades", "Disponibilidades", "Resultados"};

// The printed numbers are not the indexes: "14. Marg. Líquida" is row 21 (FC_MARGEM_LIQUIDA),
// since sub-items such as 1.1 take rows too. A string too many stops the build, while one too few
// would leave a null pointer in the last row.
const char* const g_szTitulosFluxoCaixa[NUM_LINHAS_FLUXO_CAIXA] = {
    "1. Receita Líquida",
    "1.1 - Receita Bruta (+)",
    "1.2 - Impostos (-)",
    "2. Custos  Variáveis (-)",
    "2.1 - Insumos Principais (-)",
    "2.2 - Demais Insumos (-)",
    "2.3 - Demais Custos Variáveis (-)",
    "3. Custos Fixos (-)",
    "4. Custo de Manutenção (-)",
    "5. Resultado Operacional - EBITDA",
    "6. Resultado não Operacional",
    "6.1 - Valorização financeira (+)",
    "7. Resultado antes da Depreciação",
    "8. Depreciação Contábil (-)",
    "9. Lucro Tributável",
    "10. Impostos e Contribuições (-)",
    "10.1 - Imposto de Renda (-)",
    "10.2 - Contribuição social (-)",
    "11. Resultado após a Tributação",
    "12. Necessidade de Capital de Giro",
    "13. Renda Líquida",
    "14. Marg. Líquida = Result. Após Tributação/Rec.Bruta",
    "15. VPL - Valor líquido atual do Empreendimento",
};
