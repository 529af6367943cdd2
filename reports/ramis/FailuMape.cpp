/*
 * Makes the chosen folder the shared report folder for this object's lifetime, asking only when
 * none is set; the destructor puts back the value saved at construction.
 */
#include "reports/ramis/FailuMape.h"
#include "common/output/Excelexport.h"
#include "platform/ui/FileDialogs.h"

FailuMape::FailuMape(const QString& jautajums) : m_agrakais(DokumentuIzvade::AtskaisuKatalogs) {
    if (!DokumentuIzvade::LietotajaKatalogs().isEmpty()) return;
    const QString mape = ui::files().folder(jautajums);
    if (mape.isEmpty()) {
        m_izveleta = false;
        return;
    }
    DokumentuIzvade::AtskaisuKatalogs = mape;
}

FailuMape::~FailuMape() {
    DokumentuIzvade::AtskaisuKatalogs = m_agrakais;
}
