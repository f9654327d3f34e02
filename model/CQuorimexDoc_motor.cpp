// TEMPORARY stubs of the valuation engine, so that the code built on it compiles.
#include "model/CQuorimexDoc.h"
#include "model/Impostos.h"
#include "model/Taxas.h"
#include "model/TitulosMotor.h"

// Answers the engine's calls with fixed results: calculations report failure, amounts are zero,
// the growth factor is 1 and the horizon is two years. The only state is an empty cache object,
// created on first request and then handed out again.
struct CQuorimexDoc::CacheMotor {};
// The deleter is defined after CacheMotor, because delete needs the complete type to run its
// destructor.
void CQuorimexDoc::ApagarCacheMotor::operator()(CacheMotor* p) const { delete p; }
// The document keeps ownership through m_pCacheMotor; callers get a reference and must not delete
// it.
CQuorimexDoc::CacheMotor& CQuorimexDoc::PrepararCache(bool) {
    if (!m_pCacheMotor) m_pCacheMotor.reset(new CacheMotor);
    return *m_pCacheMotor;
}
void CQuorimexDoc::InvalidarCacheMotor() {}
bool CQuorimexDoc::AplicarCenario(int) { return false; }
int CQuorimexDoc::GetNumAnos(int) const { return 2; }
int CQuorimexDoc::GetNumAnosAtual() const { return 2; }
double CQuorimexDoc::GetFatorCrescimento(int, int) { return 1; }
double CQuorimexDoc::GetQuantidadeVendida(int, int) { return 0; }
double CQuorimexDoc::GetConsumoInsumoPrincipal(int, int) { return 0; }
void CQuorimexDoc::GetReceitaMercados(int, int, double& a, double& b, double& c) { a = b = c = 0; }
double CQuorimexDoc::GetReceitaProduto(int, int) { return 0; }
double CQuorimexDoc::GetReceitaTotal(int) { return 0; }
double CQuorimexDoc::GetCustoInsumoPrincipal(int, int) { return 0; }
double CQuorimexDoc::GetCustoDemaisInsumos(int, int) { return 0; }
double CQuorimexDoc::GetImpostosLiquidos(int, bool) { return 0; }
// The table is left untouched, so a caller must test the result before reading any row.
bool CQuorimexDoc::CalcularCapitalGiro(int, CTabelaPeriodos&) { return false; }
bool CQuorimexDoc::CalcularFluxoCaixa(int, CTabelaPeriodos&) { return false; }

double CalcularTaxaComposta(double, double, double, int) { return 0; }
double CalcularTaxaCenario(double, double, int) { return 0; }
double CalcularValorPresente(const CTabelaPeriodos&, double, int, int, int) { return 0; }
// Gives the longest horizon whatever the rate, while GetNumAnos above does not consult it.
int HorizontePelaTaxa(double) { return MAX_ANOS; }
double ImpostosVenda::Total() const { return 0; }
ImpostosVenda CalcularImpostosVenda(const double*, double, double, double) { return {}; }
double ImpostosCompra::CreditosIcmsIpi() const { return 0; }
double ImpostosCompra::CreditosPisCofins() const { return 0; }
ImpostosCompra CalcularImpostosCompra(const double*, double, double, double, double) { return {}; }
// The empty initialiser makes every title a null pointer, not an empty string.
const char* const g_szTitulosCapitalGiro[NUM_LINHAS_CAPITAL_GIRO] = {};
const char* const g_szSecoesCapitalGiro[3] = {};
const char* const g_szTitulosFluxoCaixa[NUM_LINHAS_FLUXO_CAIXA] = {};
