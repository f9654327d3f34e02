#pragma once
// The editor's settings for a window test: an application base of its own over a settings
// store emptied for the test, with the units' abbreviations loaded.
#include "editor/CAplicacaoEditor.h"
#include "platform/Perfil.h"

#include <QLocale>
#include <QSettings>

#include <gtest/gtest.h>

class AmbienteEditor : public ::testing::Test {
protected:
    void SetUp() override {
        perfil::Abrir("Quorimex Software", "Quorimex");
        perfil::Configuracao().clear();
        CAplicacaoEditor::CarregarUnidades();
    }
    void TearDown() override {
        perfil::Configuracao().clear();
        QLocale::setDefault(QLocale::c());
    }
    CAplicacaoEditor m_app;
};
