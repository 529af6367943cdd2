/*
 * Lets the user say which spreadsheet column holds each value of a sales import. One table pairs
 * every edit box with its member of IzrXlsKolonnas; the constructor, the filling and the saving
 * loop over it, so a new column needs a row there. Izvele fills the boxes before the window is
 * shown, and the save button closes it only when the numbers were accepted and stored.
 */
#include "documents/izrakstisana/importi/IzrakstImportuLogi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "documents/izrakstisana/importi/IzrakstImporti.h"
#include "platform/ui/Messages.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The two member pointers let one loop reach both the box in the form and its number in the
// settings, without a case per column.
struct ExcelKonfLauks {
    const char* vards;
    const char* teksts;
    QLineEdit* TfrmExcelConfig::*lauks;
    int IzrXlsKolonnas::*kolonna;
};
// In the order the window shows them; the design number is the place in this list.
constexpr ExcelKonfLauks excelKonfLauki[] = {
    {"edDatums", "Pavadzīmes datuma kolonnas Nr :", &TfrmExcelConfig::edDatums, &IzrXlsKolonnas::Datums},
    {"edPZ_Numurs", "Pavadzīmes numura kolonnas Nr :", &TfrmExcelConfig::edPZ_Numurs,
     &IzrXlsKolonnas::Numurs},
    {"edSerija", "Pavadzīmes sērijas kolonnas Nr :", &TfrmExcelConfig::edSerija, &IzrXlsKolonnas::Serija},
    {"edApmVeids", "Apmaksas veida iekš.Nr kolonnas Nr :", &TfrmExcelConfig::edApmVeids,
     &IzrXlsKolonnas::ApmVeids},
    {"edApmTermins", "Apmaksas termiņa kolonnas Nr :", &TfrmExcelConfig::edApmTermins,
     &IzrXlsKolonnas::ApmTermins},
    {"edDebets", "Debeta konta kolonnas Nr :", &TfrmExcelConfig::edDebets, &IzrXlsKolonnas::Debets},
    {"edKredits", "Kredītkonta kolonnas Nr :", &TfrmExcelConfig::edKredits, &IzrXlsKolonnas::Kredits},
    {"edKlients", "Klienta koda kolonnas Nr :", &TfrmExcelConfig::edKlients, &IzrXlsKolonnas::Klients},
    {"edArtikuls", "Zovade artikula kolonnas Nr :", &TfrmExcelConfig::edArtikuls, &IzrXlsKolonnas::Artikuls},
    {"edDaudzums", "Daudzuma kolonnas Nr :", &TfrmExcelConfig::edDaudzums, &IzrXlsKolonnas::Daudzums},
    {"edCena", "Zovade cenas bez PVN kol. Nr :", &TfrmExcelConfig::edCena, &IzrXlsKolonnas::Cena},
    {"edZovadeKomentars", "Zovade komentāra kolonnas Nr :", &TfrmExcelConfig::edZovadeKomentars,
     &IzrXlsKolonnas::Komentars},
};

TfrmExcelConfig* excelKonfLogs = nullptr;

} // namespace

TfrmExcelConfig::TfrmExcelConfig(QWidget* owner) : ui::Form(owner, QStringLiteral("frmExcelConfig")) {
    setWindowTitle(QStringLiteral("EXCEL faila konfigurēšana"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    for (const ExcelKonfLauks& x : excelKonfLauki) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(x.vards));
        // Sets the named member (edDatums for the first row); until then it is null, and the
        // filling and saving go through the same pointer.
        this->*x.lauks = e;
        m_lauki.push_back(e);
        f->addRow(QString::fromUtf8(x.teksts), e);
    }
    l->addLayout(f);
    btSave = new QPushButton(QStringLiteral("Saglabāt"), this);
    btSave->setObjectName(QStringLiteral("btSave"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    auto* p = new QHBoxLayout;
    p->addStretch();
    p->addWidget(btSave);
    p->addWidget(btClose);
    l->addLayout(p);
    // A refused save leaves the window open with the typed numbers still in the boxes.
    connect(btSave, &QPushButton::clicked, this, [this] {
        if (btSaveClick()) done(QDialog::Accepted);
    });
    connect(btClose, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    UzstaditFontu(this);
    TranslateForm(this, false);
}

int TfrmExcelConfig::Izvele(QWidget* popupParent) {
    const bool ir = IzrXlsKolonnasIr();
    IzrXlsKolonnas glabatas;
    // `glabatas` holds flags of 1 or 0, not column numbers; having the same type, it is read below
    // through the same member pointer as `k`.
    const IzrXlsKolonnas k = LasitIzrXlsKolonnas(&glabatas);
    int n = 0;
    for (const ExcelKonfLauks& x : excelKonfLauki) {
        // Counts the place in the table from 1: with nothing stored yet, the article box shows 9,
        // the quantity 10 and the price 11.
        ++n;
        // a stored 0 ("no such column") shows as stored; only a value the key lacks stays empty
        const QString teksts = !ir                   ? QString::number(n)
                               : glabatas.*x.kolonna ? QString::number(k.*x.kolonna)
                                                     : QString();
        (this->*x.lauks)->setText(teksts);
    }
    return showModal(popupParent);
}

bool TfrmExcelConfig::btSaveClick() {
    IzrXlsKolonnas k;
    for (const ExcelKonfLauks& x : excelKonfLauki) {
        bool ok = false;
        const int v = (this->*x.lauks)->text().trimmed().toInt(&ok);
        // An empty box, text that is no whole number, zero and negatives all become 0, "no such
        // column": " 7 " gives 7, "abc" and "-3" give 0.
        k.*x.kolonna = ok && v > 0 ? v : 0;
    }
    const auto atteikt = [](const char* atslega, const char* teksts, QLineEdit* e) {
        ui::msg().show(TranslateLine(QStringLiteral("frmExcelConfig"), QLatin1String(atslega),
                                     QString::fromUtf8(teksts)));
        e->setFocus();
        return false;
    };
    // Article, quantity and price are required; the other columns may stay 0. Nothing is stored
    // until the last check has passed.
    if (k.Artikuls == 0) return atteikt("btSaveClick1", "Artikula kolonna nav korekta !!!", edArtikuls);
    if (k.Daudzums == 0) return atteikt("btSaveClick2", "Daudzuma kolonna nav korekta !!!", edDaudzums);
    if (k.Cena == 0) return atteikt("btSaveClick3", "Cenas kolonna nav korekta !!!", edCena);
    // With the same number, one cell would be read as both the article and the quantity.
    if (k.Artikuls == k.Daudzums)
        return atteikt("btSaveClick4", "Artikula kolonna nevar būt vienāda ar daudzuma kolonnu !!!",
                       edArtikuls);
    SaglabatIzrXlsKolonnas(k);
    return true;
}

TfrmExcelConfig* GetfrmExcelConfig(QWidget* owner) {
    return ui::getOrCreate(excelKonfLogs, owner);
}
