#pragma once
#include "documents/izrakstisana/piegade/ReisuAtskaites.h"
#include "documents/izrakstisana/piegade/ReisuPieskirsana.h"
#include "platform/db/DataSet.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

#include <memory>

class TMainFormDati;

class QCheckBox;
class TPrPavadzKopsav;
class TPrPavadzimjuKopsavAdreses;
class TPrPrecuSummara;
class TPrReisiSummari;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
namespace ui {
class Grid;
class RadioGroup;
} // namespace ui

// "Šoferu/Reisu piešķiršana": the sales and transfer waybills of a period with the vehicle, driver
// or trip each travels with; the dispatcher moves marked waybills to another one.
class TReisuPieskirsana : public ui::Form {
public:
    TMainFormDati& Sesija;
    explicit TReisuPieskirsana(QWidget* owner, TMainFormDati& dati);
    ~TReisuPieskirsana() override;

    db::DataSet Pavadzimes;
    ui::Grid* grdReisuPieskirsana = nullptr;
    QGroupBox* LaikaPeriods = nullptr;
    QDateEdit *DatumsNo = nullptr, *DatumsLidz = nullptr;
    QPushButton *btAtlase = nullptr, *btAtskIzversta = nullptr, *btKopsavilk = nullptr,
                *btSummaraParPrecem = nullptr, *btTikaiAdreses = nullptr, *btMainitSoferi = nullptr;
    QComboBox* cmbMasinas = nullptr;
    QLineEdit *shNolParzinis = nullptr, *shDispecers = nullptr, *shPienema = nullptr;
    QCheckBox *chkParvIepCena = nullptr, *chkStarpsParKlientiem = nullptr, *chkStarpsumPrecGrup = nullptr,
              *chkGrupetAdreseTikaiSoferus = nullptr;
    ui::RadioGroup* ApstiprNeapstipr = nullptr;

    // The conditions of the last list build, for the trip summary.
    db::Condition PavadzWhere, ParvWhere;
    // the goods part, then the address part, as one job
    rep::Composite PavKopsav;

    void AtlasitPavadzimes();
    void btAtlaseClick();
    void btMainitSoferiClick();
    void btKopsavilkClick();
    void btTikaiAdresesClick();
    void btAtskIzverstaClick();
    void btSummaraParPrecemClick();
    // What every report but the trip summary gets: the selection's own conditions, period and switches.
    ReisuAtskaitesDati AtskaitesDati();
    // The title text in the user's language and the period in the short date form.
    QString AtskaitesVirsraksts(const QString& atslega, const QString& teksts) const;

protected:
    void activated() override;

private:
    void masinuSaraksts();
    TPrPavadzimjuKopsavAdreses* adresuDala(const QString& atslega);
    // The window's print forms, made on first use on the main connection and kept with the window:
    // the composite preview holds the goods and address parts together.
    template <class T> T* forma(std::unique_ptr<T>& f);
    std::unique_ptr<TPrReisiSummari> m_reisiSummari;
    std::unique_ptr<TPrPavadzKopsav> m_precuDala;
    std::unique_ptr<TPrPavadzimjuKopsavAdreses> m_adresuDala;
    std::unique_ptr<TPrPrecuSummara> m_precuSummara;
    void rakstitRegistru() const;
    bool m_arAtlasi = false;
    bool m_arParvietojumiem = true;
};

TReisuPieskirsana* GetReisuPieskirsana(QWidget* owner, TMainFormDati& dati);
extern TReisuPieskirsana* ReisuPieskirsana;
