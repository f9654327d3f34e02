#pragma once
// Runs a modal dialog's part as the test says (the dialog is laid out and initialised; the
// function returns its result), and puts the previous way back at the end of the scope.
#include "platform/Dialogo.h"

#include <functional>
#include <utility>

class ExecucaoRoteirizada {
public:
    explicit ExecucaoRoteirizada(std::function<int(CDialog&)> f)
        : m_anterior(CDialog::InstalarExecucaoModal(std::move(f))) {}
    ~ExecucaoRoteirizada() { CDialog::InstalarExecucaoModal(std::move(m_anterior)); }
    ExecucaoRoteirizada(const ExecucaoRoteirizada&) = delete;
    ExecucaoRoteirizada& operator=(const ExecucaoRoteirizada&) = delete;

private:
    CDialog::ExecucaoModal m_anterior;
};
