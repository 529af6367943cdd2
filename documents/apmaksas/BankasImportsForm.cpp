#include "documents/apmaksas/BankasImportsForm.h"

#include "documents/apmaksas/ApmaksuDialogi.h"
#include "documents/apmaksas/BankasKodejumi.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

struct LasitajaPoga {
    IzrakstaFormats formats;
    const char* virsraksts;
    const char* dialogs;
    const char* filtrs;
    const char* atslega; // registry key and value of the file chosen last
    const char* vertiba;
};
const LasitajaPoga lasitajuPogas[] = {
    {IzrakstaFormats::SwedLV, "Swedbank LV CSV", "Kur atrodas Swedbank LV katalogs ?", "", "HansaPlus",
     "Dir"},
    {IzrakstaFormats::FidaVista, "FidaVista", "Kur atrodas FidaVista xml fails ?", "", "FidaVista", "TXTDir"},
    {IzrakstaFormats::RIB, "RIB CSV", "Kur atrodas RIB CSV fails ?", "", "RIB", "CSVDir"},
    {IzrakstaFormats::DNBIgaunija, "DNB EE CSV", "Kur atrodas DNB Igaunija katalogs ?", "", "DNB_EE", "Dir"},
    {IzrakstaFormats::ISO, "ISO - XML", "Kur atrodas ISO formāta xml fails ?", "XML faili|*.XML", "ISO",
     "XMLDir"},
    {IzrakstaFormats::SwedFaktorings, "Swed Faktorings", "Kur atrodas Swedbank faktoringa xml fails ?",
     "XML faili|*.XML", "SwedFaktorings", "XMLDir"},
};

QString importaAtslega(const char* nos) {
    return reg::root() + QLatin1Char('\\') + QString::fromLatin1(nos);
}

} // namespace

TApmaksasNoBankuFailiem::TApmaksasNoBankuFailiem(QWidget* owner, db::Connection& c)
    : ui::Form(owner, QStringLiteral("ApmaksasNoBankuFailiem")), m_c(c) {
    setWindowTitle(QStringLiteral("Apmaksu imports no banku failiem"));
    auto* l = new QGridLayout(this);
    rdKlientuPazit =
        new ui::RadioGroup(this, QStringLiteral("rdKlientuPazit"), QStringLiteral("Klientu pazīt pēc :"),
                           {QStringLiteral("Konta + Reģistr. nr"), QStringLiteral("Tikai reģistr. Nr"),
                            QStringLiteral("Rēķina Nr.")});
    rdKlientuPazit->setItemIndex(0);
    l->addWidget(rdKlientuPazit, 0, 0);
    rdApmAtlase = new ui::RadioGroup(this, QStringLiteral("rdApmAtlase"), QStringLiteral("Apmaksu atlase :"),
                                     {QStringLiteral("Ienākošās"), QStringLiteral("Izejošās"),
                                      QStringLiteral("Ienākošās un izejošās"),
                                      QStringLiteral("Ienākākušās, izejošās un bankas komisijas")});
    rdApmAtlase->setItemIndex(0);
    l->addWidget(rdApmAtlase, 0, 1);
    auto* opcijas = new QGridLayout;
    opcijas->addWidget(new QLabel(QStringLiteral("Noklusētais apmaksas veids :"), this), 0, 0);
    cmbApmVeidi = new QComboBox(this);
    opcijas->addWidget(cmbApmVeidi, 0, 1);
    chkImportaGramatojumus = new QCheckBox(QStringLiteral("Importā pievienot grāmatojumus"), this);
    opcijas->addWidget(chkImportaGramatojumus, 1, 0, 1, 2);
    chkIenakBezKartem = new QCheckBox(QStringLiteral("Ienākošos bez karšu apmaksām :"), this);
    opcijas->addWidget(chkIenakBezKartem, 2, 0);
    edKartesKonts = new QLineEdit(this);
    opcijas->addWidget(edKartesKonts, 2, 1);
    l->addLayout(opcijas, 0, 2);
    auto* pogas = new QHBoxLayout;
    for (const LasitajaPoga& p : lasitajuPogas) {
        auto* b = new QPushButton(QString::fromUtf8(p.virsraksts), this);
        pogas->addWidget(b);
        lasitaji << b;
        QObject::connect(b, &QPushButton::clicked, this, [this, f = p.formats] { Lasit(f); });
    }
    l->addLayout(pogas, 1, 0, 1, 3);
    grdApmaksasNoBankam = new QTableWidget(this);
    grdApmaksasNoBankam->setObjectName(QStringLiteral("grdApmaksasNoBankam"));
    grdApmaksasNoBankam->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdApmaksasNoBankam->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdApmaksasNoBankam->setColumnCount(10);
    grdApmaksasNoBankam->setHorizontalHeaderLabels(
        {QStringLiteral("Datums"), QStringLiteral("Numurs"), QStringLiteral("Summa"),
         QStringLiteral("Klients"), QStringLiteral("Klientu atslēgas"), QStringLiteral("Rēķini"),
         QStringLiteral("Pamatojums"), QStringLiteral("Konts"), QStringLiteral("Reģ.Nr"),
         QStringLiteral("Saņem.Prece(T)")});
    l->addWidget(grdApmaksasNoBankam, 2, 0, 1, 3);
    lbSumma = new QLabel(QStringLiteral("Summa : 0.00"), this);
    l->addWidget(lbSumma, 3, 0);
    btDzest = new QPushButton(QStringLiteral("Dzēst"), this);
    l->addWidget(btDzest, 3, 1);
    btApmaksat = new QPushButton(QStringLiteral("&Saglabāt apmaksas"), this);
    l->addWidget(btApmaksat, 3, 2);
    QObject::connect(btDzest, &QPushButton::clicked, this, [this] { Dzest(); });
    QObject::connect(btApmaksat, &QPushButton::clicked, this, [this] { Apmaksat(); });
    AizpilditApmaksuVeidus(cmbApmVeidi, Nodala);
    IeladetIestatijumus();
}

TApmaksasNoBankuFailiem::~TApmaksasNoBankuFailiem() {
    SaglabatIestatijumus();
}

void TApmaksasNoBankuFailiem::IeladetIestatijumus() {
    reg::RegKey k;
    if (!k.openKey(importaAtslega("ApmaksaNoBankas"), false)) return;
    const auto ir = [&k](const char* v) { return k.valueExists(QString::fromLatin1(v)); };
    if (ir("KlientuPazit")) rdKlientuPazit->setItemIndex(k.readInteger(QStringLiteral("KlientuPazit")));
    const int veids = ir("ApmaksVeids") ? k.readInteger(QStringLiteral("ApmaksVeids")) : 1;
    const int i = cmbApmVeidi->findData(veids < 1 ? 1 : veids);
    if (i >= 0) cmbApmVeidi->setCurrentIndex(i);
    if (ir("ApmaksuAtlase")) rdApmAtlase->setItemIndex(k.readInteger(QStringLiteral("ApmaksuAtlase")));
    if (ir("PievientGramatojumus"))
        chkImportaGramatojumus->setChecked(k.readBool(QStringLiteral("PievientGramatojumus")));
    if (ir("IenakBezKartem")) chkIenakBezKartem->setChecked(k.readBool(QStringLiteral("IenakBezKartem")));
    if (ir("KartesKonts")) edKartesKonts->setText(k.readString(QStringLiteral("KartesKonts")));
}

void TApmaksasNoBankuFailiem::SaglabatIestatijumus() {
    reg::RegKey k;
    if (!k.openKey(importaAtslega("ApmaksaNoBankas"), true)) return;
    k.writeInteger(QStringLiteral("KlientuPazit"), rdKlientuPazit->itemIndex());
    if (cmbApmVeidi->count() > 0)
        k.writeInteger(QStringLiteral("ApmaksVeids"), cmbApmVeidi->currentData().toInt());
    k.writeInteger(QStringLiteral("ApmaksuAtlase"), rdApmAtlase->itemIndex());
    k.writeBool(QStringLiteral("PievientGramatojumus"), chkImportaGramatojumus->isChecked());
    k.writeBool(QStringLiteral("IenakBezKartem"), chkIenakBezKartem->isChecked());
    k.writeString(QStringLiteral("KartesKonts"), edKartesKonts->text());
}

void TApmaksasNoBankuFailiem::Lasit(IzrakstaFormats f) {
    IzrakstaIzvele iz;
    iz.atlase = rdApmAtlase->itemIndex();
    iz.bezKartem = chkIenakBezKartem->isChecked();
    iz.kartesKonts = edKartesKonts->text();
    const QString atteikums = IzrakstaIzvelesKluda(f, iz);
    if (!atteikums.isEmpty()) {
        ui::msg().show(atteikums);
        return;
    }
    Saraksts.clear();
    radit();
    const LasitajaPoga* p = nullptr;
    for (const LasitajaPoga& lp : lasitajuPogas)
        if (lp.formats == f) p = &lp;
    QString ieprieks;
    {
        reg::RegKey k;
        if (k.openKey(importaAtslega(p->atslega), false))
            ieprieks = k.readString(QString::fromLatin1(p->vertiba));
    }
    const QString cels =
        ui::files().openFile(QString::fromUtf8(p->dialogs), QString::fromUtf8(p->filtrs), ieprieks);
    if (cels.isEmpty()) return;
    {
        reg::RegKey k;
        if (k.openKey(importaAtslega(p->atslega), true)) k.writeString(QString::fromLatin1(p->vertiba), cels);
    }
    if (f == IzrakstaFormats::SwedLV) {
        iz.kodejumi = LasitKodejumuTekstu(m_c);
        iz.klientaNosaukums = [this](int k) {
            return db::scalar<QString>(m_c, QStringLiteral("SELECT GNOS FROM N_KLIENT WHERE ISN = :K"),
                                       {{"K", k}}, QString());
        };
    }
    const IzrakstaNolasijums n = LasitIzrakstaFailu(f, cels, iz);
    if (!n.kluda.isEmpty()) {
        ui::msg().show(n.kluda);
        return;
    }
    Saraksts = n.rindas;
    for (IzrakstaRinda& r : Saraksts)
        IestatitNoklusejumus(m_c, r, cmbApmVeidi->currentData().toInt(), chkImportaGramatojumus->isChecked());
    if (!m_izvele) m_izvele = new TPZAtlaseApmaksai(this, m_c);
    const double kopa =
        SaskanotIzrakstu(m_c, Saraksts, {rdKlientuPazit->itemIndex(), [this](const IzrakstaRinda& r) {
                                             return IzveletiesPavadzimes(*m_izvele, r);
                                         }});
    lbSumma->setText(QStringLiteral("Summa : ") + QString::number(kopa, 'f', 2));
    radit();
}

void TApmaksasNoBankuFailiem::radit() {
    grdApmaksasNoBankam->setRowCount(int(Saraksts.size()));
    for (int i = 0; i < Saraksts.size(); ++i) {
        const IzrakstaRinda& r = Saraksts.at(i);
        const QStringList v{r.datums.toString(QStringLiteral("dd.MM.yyyy")),
                            r.numurs,
                            QString::number(r.summa, 'f', 2),
                            r.klients,
                            r.klientuRinda,
                            r.rekini,
                            r.pamats,
                            r.konts,
                            r.regNr,
                            r.piegadat};
        for (int k = 0; k < v.size(); ++k)
            grdApmaksasNoBankam->setItem(i, k, new QTableWidgetItem(v.at(k)));
    }
}

void TApmaksasNoBankuFailiem::Dzest() {
    const int i = grdApmaksasNoBankam->currentRow();
    if (i < 0 || i >= Saraksts.size()) return;
    if (ui::msg().ask(QStringLiteral("Vai tiešam velāties dzēst šo ierakstu ?"), QStringLiteral("Kalnavo"),
                      ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes)
        return;
    Saraksts.removeAt(i);
    radit();
}

void TApmaksasNoBankuFailiem::Apmaksat() {
    GramatosanasVide v;
    v.nodala = Nodala;
    v.jautat = [](const QString& q) {
        return ui::msg().ask(q, QString(), ui::Yes | ui::No, ui::No, ui::Icon::Question) == ui::Yes;
    };
    v.pazinot = [](const QString& z) { ui::msg().show(z); };
    GramatotIzrakstu(m_c, Saraksts, v);
    if (PecGramatosanas) PecGramatosanas();
    hide();
}
