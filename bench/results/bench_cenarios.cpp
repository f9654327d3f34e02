// The scenario-data view (1 500 items: 1 507 rows of 18 columns) and the main-input
// requirement view (500 inputs x 120 years) on the largest study: opening each, lists read
// from the file included, and one step of each one's scenario spin.
#include "bench/results/AberturaVista.h"
#include "dataentry/JanelaEdicaoTeste.h"
#include "platform/Dialogo.h"
#include "results/CCapProcessarView.h"
#include "results/CCenariosView.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

using bench_vistas::AbrirVista;
using bench_vistas::PassoCenario;

void BM_AbrirCenarios(benchmark::State& state) { AbrirVista<CCenariosView>(state, 3 * 500 + 7, 18); }
BENCHMARK(BM_AbrirCenarios)->Unit(benchmark::kMillisecond);

void BM_PassoCenarioCenarios(benchmark::State& state) { PassoCenario<CCenariosView>(state); }
BENCHMARK(BM_PassoCenarioCenarios)->Unit(benchmark::kMillisecond);

void BM_AbrirNecessidade(benchmark::State& state) { AbrirVista<CCapProcessarView>(state, 500 + 1, MAX_ANOS + 3); }
BENCHMARK(BM_AbrirNecessidade)->Unit(benchmark::kMillisecond);

void BM_PassoCenarioNecessidade(benchmark::State& state) { PassoCenario<CCapProcessarView>(state); }
BENCHMARK(BM_PassoCenarioNecessidade)->Unit(benchmark::kMillisecond);

} // namespace
