#include "service/sinhronizacija/SinhronizacijaForm.h"
#include "service/sinhronizacija/PrPievienojamieKlientiForm.h"

#include "common/data/DarbaSledzene.h"
#include "common/data/Kludas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/core/Clock.h"
#include "platform/db/DbError.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TSinhronizacija* Sinhronizacija = nullptr;

namespace {

QString Atslega() {
    return reg::root() + QStringLiteral("\\Sinhronizacija");
}

QPushButton* Poga(QWidget* p, const char* vards, const char* teksts) {
    auto* b = new QPushButton(QString::fromUtf8(teksts), p);
    b->setObjectName(QString::fromLatin1(vards));
    b->setAutoDefault(false);
    return b;
}

QString Atzime(const QString& darbaBaze, const KatalogaIeraksts& k) {
    return darbaBaze + QLatin1Char('\t') + k.datuBaze();
}

QCheckBox* Izvele(QWidget* p, const char* vards, const char* teksts) {
    auto* c = new QCheckBox(QString::fromUtf8(teksts), p);
    c->setObjectName(QString::fromLatin1(vards));
    return c;
}

} // namespace

TSinhronizacija::TSinhronizacija(QWidget* owner, const SesijasVide& s)
    : ui::Form(owner, QStringLiteral("Sinhronizacija")), m_s(s) {
    IerobezotaPieeja = IrTiesibas(m_s.lietotajs, QStringLiteral("98"), 0);
    setWindowTitle(QStringLiteral("Datu sinhronizācija (saņemšana)"));
    auto* v = new QVBoxLayout(this);

    // the catalogue entry being edited, and the list
    auto* ieraksts = new QGridLayout;
    shIPAdrese = new QLineEdit(this);
    shIPAdrese->setObjectName(QStringLiteral("shIPAdrese"));
    shIPAdrese->setMaxLength(100);
    auto* ipTeksts = new QLabel(QStringLiteral("IP adrese"), this);
    ipTeksts->setObjectName(QStringLiteral("Label1"));
    ipTeksts->setBuddy(shIPAdrese);
    chkSinhronizet = Izvele(this, "chkSinhronizet", "Sinhronizēt");
    btKatalogs = Poga(this, "btKatalogs", "Datu bāze");
    edKatalogs = new QLineEdit(this);
    edKatalogs->setObjectName(QStringLiteral("edKatalogs"));
    edKatalogs->setMaxLength(255);
    edKatalogs->setMinimumWidth(360);
    ui::enterMovesOn(shIPAdrese);
    ui::enterMovesOn(edKatalogs);
    ieraksts->addWidget(ipTeksts, 0, 0);
    ieraksts->addWidget(shIPAdrese, 0, 1);
    ieraksts->addWidget(chkSinhronizet, 0, 2);
    ieraksts->addWidget(btKatalogs, 1, 0);
    ieraksts->addWidget(edKatalogs, 1, 1, 1, 2);
    auto* pogas = new QVBoxLayout;
    btJauns = Poga(this, "btJauns", "Jauns");
    btSave = Poga(this, "btSave", "Saglabāt");
    btDzest = Poga(this, "btDzest", "Dzēst");
    for (QPushButton* b : {btJauns, btSave, btDzest})
        pogas->addWidget(b);
    ieraksts->addLayout(pogas, 0, 3, 3, 1);
    auto* virsraksti = new QLabel(QStringLiteral("Sūtīt | IP Adrese | Katalogs"), this);
    virsraksti->setObjectName(QStringLiteral("Label2"));
    ieraksts->addWidget(virsraksti, 2, 0, 1, 3);
    v->addLayout(ieraksts);
    listKatalogi = new QListWidget(this);
    listKatalogi->setObjectName(QStringLiteral("listKatalogi"));
    listKatalogi->setMinimumHeight(90);
    v->addWidget(listKatalogi);

    // what to exchange and how
    auto* vidus = new QHBoxLayout;
    grpKoSinhronizet = new QGroupBox(QStringLiteral("Ko sinhronizēt :"), this);
    grpKoSinhronizet->setObjectName(QStringLiteral("grpKoSinhronizet"));
    auto* kg = new QGridLayout(grpKoSinhronizet);
    int n = 0;
    const auto veids = [&](QCheckBox*& c, const char* vards, const char* teksts) {
        c = Izvele(grpKoSinhronizet, vards, teksts);
        kg->addWidget(c, n % 7, n / 7);
        ++n;
    };
    veids(chkKlienti, "chkKlienti", "Klientus");
    veids(chkAgenti, "chkAgenti", "Aģentus");
    veids(chkZovade, "chkZovade", "Zovade un preču grupas");
    veids(chkNodalas, "chkNodalas", "Nodaļas");
    veids(chkSanemsana, "chkSanemsana", "Saņemšanas pavadzīmes");
    veids(chkIzrakstisana, "chkIzrakstisana", "Izrakstītās pavadzīmes");
    veids(chkAtgriezt, "chkAtgriezt", "Atgriezšanas pavadzīmes");
    veids(chkAtlikumi, "chkAtlikumi", "Preču atlikumi");
    veids(chkParvietosana, "chkParvietosana", "Pārvietošanas pavadzīmes");
    veids(chkApmaksas, "chkApmaksas", "Apmaksas");
    veids(chkPasutijumi, "chkPasutijumi", "Pasūtījumi");
    veids(chkParcenosana, "chkParcenosana", "Pārcenošana");
    veids(chkSpecCenas, "chkSpecCenas", "Speciālās cenas");
    vidus->addWidget(grpKoSinhronizet);

    auto* opcijas = new QVBoxLayout;
    PievVeids =
        new ui::RadioGroup(this, QStringLiteral("PievVeids"), QStringLiteral("Dokumentu apvienošanas veids"),
                           {QStringLiteral("Piev.tikai neesošās P/Z un ar mainītam sum."),
                            QStringLiteral("Aizvietot pavadzīmes/spec cenas no arhīva")});
    rdApmainasVeids =
        new ui::RadioGroup(this, QStringLiteral("rdApmainasVeids"), QStringLiteral("Datu apmaiņas veids"),
                           {QStringLiteral("Saņemt datus"), QStringLiteral("Sūtīt datus"),
                            QStringLiteral("Sūtīt un saņemt datus")});
    opcijas->addWidget(PievVeids);
    opcijas->addWidget(rdApmainasVeids);
    chkMainitN_KLPRECBezCenam =
        Izvele(this, "chkMainitN_KLPRECBezCenam", "Mainīt preču sar.datus(izņemot cenas)");
    chkMainitN_KLPRECCenas = Izvele(this, "chkMainitN_KLPRECCenas", "Mainīt preču sar.datus - pārd.cenas");
    chkMainiKlientuDatus = Izvele(this, "chkMainiKlientuDatus", "Mainīt klientu saraksta datus");
    chkParrekTekAtlikumus = Izvele(this, "chkParrekTekAtlikumus", "Pēc apvien. pārrēķināt tek.atlik.");
    for (QCheckBox* c :
         {chkMainitN_KLPRECBezCenam, chkMainitN_KLPRECCenas, chkMainiKlientuDatus, chkParrekTekAtlikumus})
        opcijas->addWidget(c);
    vidus->addLayout(opcijas);

    auto* labaja = new QVBoxLayout;
    auto* periods = new QLabel(QStringLiteral("Sinhronizēt par periodu :"), this);
    periods->setObjectName(QStringLiteral("Label3"));
    DatumsNo = ui::datePicker(this, QStringLiteral("DatumsNo"));
    DatumsLidz = ui::datePicker(this, QStringLiteral("DatumsLidz"));
    periods->setBuddy(DatumsNo);
    labaja->addWidget(periods);
    auto* ph = new QHBoxLayout;
    ph->addWidget(DatumsNo);
    ph->addWidget(DatumsLidz);
    labaja->addLayout(ph);
    rdKlientuSalidz =
        new ui::RadioGroup(this, QStringLiteral("rdKlientuSalidz"), QStringLiteral("Klientus salīdzināt :"),
                           {QStringLiteral("Pēc nosaukuma"), QStringLiteral("Pēc reģ. apliecības Nr"),
                            QStringLiteral("Pēc klienta koda")});
    rdApstiprinats =
        new ui::RadioGroup(this, QStringLiteral("rdApstiprinats"), QStringLiteral("Apstiprināšana :"),
                           {QStringLiteral("Visas"), QStringLiteral("Tikai apstiprinātās"),
                            QStringLiteral("Tikai neapstiprinātās")});
    labaja->addWidget(rdKlientuSalidz);
    labaja->addWidget(rdApstiprinats);
    labaja->addStretch(1);
    vidus->addLayout(labaja);
    v->addLayout(vidus);
    for (ui::RadioGroup* g : {PievVeids, rdApmainasVeids, rdKlientuSalidz, rdApstiprinats})
        g->setItemIndex(0);

    auto* apaksa = new QHBoxLayout;
    btAtlase = Poga(this, "btAtlase", "&Klasifikatoru atlase un nodaļas pārs.");
    btKlienti = Poga(this, "btKlienti", "Klienti, kas tiks pievienoti");
    btSagatavot = Poga(this, "btSagatavot", "Saņemt/Sūtīt datus");
    BtClose = Poga(this, "BtClose", "Aizvērt");
    apaksa->addWidget(btAtlase);
    apaksa->addWidget(btKlienti);
    apaksa->addWidget(btSagatavot);
    apaksa->addStretch(1);
    apaksa->addWidget(BtClose);
    v->addLayout(apaksa);
    lstStatus = new QListWidget(this);
    lstStatus->setObjectName(QStringLiteral("lstStatus"));
    lstStatus->setMinimumHeight(120);
    // a long status line (a refusal's whole sentence) wraps within the list instead of being cut off
    lstStatus->setWordWrap(true);
    lstStatus->setResizeMode(QListView::Adjust);
    v->addWidget(lstStatus, 1);

    const QDate sodien = core::today();
    DatumsNo->setDate(QDate(sodien.year(), sodien.month(), 1));
    DatumsLidz->setDate(QDate(sodien.year(), sodien.month(), 1).addMonths(1).addDays(-1));
    LasitIestatijumus();

    connect(btKatalogs, &QPushButton::clicked, this, [this] { btKatalogsClick(); });
    connect(btJauns, &QPushButton::clicked, this, [this] { btJaunsClick(); });
    // the mark is the chosen entry's own: a tick takes effect at once, so the run can start on it
    connect(chkSinhronizet, &QCheckBox::clicked, this, [this](bool arAtzimi) {
        QListWidgetItem* i = listKatalogi->currentItem();
        if (!i || i->text().trimmed().isEmpty()) return;
        KatalogaIeraksts k = KatalogaIeraksts::lasit(i->text());
        k.sinhronizet = arAtzimi;
        i->setText(k.teksts());
        SaglabatIestatijumus();
        AtjaunotKomandas();
    });
    connect(btSave, &QPushButton::clicked, this, [this] { btSaveClick(); });
    connect(btDzest, &QPushButton::clicked, this, [this] { btDzestClick(); });
    connect(listKatalogi, &QListWidget::currentRowChanged, this, [this] {
        listKatalogiClick();
        AtjaunotKomandas();
    });
    connect(btSagatavot, &QPushButton::clicked, this, [this] { btSagatavotClick(); });
    connect(btAtlase, &QPushButton::clicked, this, [this] { btAtlaseClick(); });
    connect(btKlienti, &QPushButton::clicked, this, [this] { btKlientiClick(); });
    Atlase.IestatitLietotajaNodalas(m_s.lietotajs.LietotajaNodalas);
    connect(BtClose, &QPushButton::clicked, this, [this] {
        SaglabatIestatijumus();
        close();
    });
    rdApmainasVeids->clicked = [this](int) { AtjaunotVirsrakstu(); };
    PievVeids->clicked = [this](int) { AtjaunotKomandas(); };
    TranslateForm(this);
    AtjaunotVirsrakstu();
    AtjaunotKomandas();
}

void TSinhronizacija::AtjaunotVirsrakstu() {
    // the title says which way the data go, as the exchange's choice stands
    switch (rdApmainasVeids->itemIndex()) {
    case 1:
        setWindowTitle(TranslateLine(QStringLiteral("Sinhronizacija"), QStringLiteral("Title1"),
                                     QStringLiteral("Datu sinhronizācija (sūtīšana)")));
        break;
    case 2:
        setWindowTitle(TranslateLine(QStringLiteral("Sinhronizacija"), QStringLiteral("Title2"),
                                     QStringLiteral("Datu sinhronizācija (sūtīšana un saņemšana)")));
        break;
    default:
        setWindowTitle(TranslateLine(QStringLiteral("Sinhronizacija"), QStringLiteral("Title"),
                                     QStringLiteral("Datu sinhronizācija (saņemšana)")));
    }
}

void TSinhronizacija::LasitIestatijumus() {
    reg::RegKey r;
    if (!r.openKey(Atslega(), false)) return;
    const auto ir = [&r](const char* v) { return r.valueExists(QString::fromLatin1(v)); };
    // a mark stored before marks were kept per firm names no firm: taken for whichever firm is opened
    // first, it could send that firm's documents to a database meant for another
    for (const QString& e : SadalitKatalogu(r.readString(QStringLiteral("Katalogs")))) {
        KatalogaIeraksts k = KatalogaIeraksts::lasit(e);
        k.sinhronizet = false;
        listKatalogi->addItem(k.teksts());
    }
    for (const QString& a : r.readString(QStringLiteral("Atzimes")).split(QLatin1Char('\n')))
        if (!a.trimmed().isEmpty()) m_atzimes.insert(a);
    if (ir("DatumsNo")) DatumsNo->setDate(r.readDate(QStringLiteral("DatumsNo")));
    if (ir("DatumsLidz")) DatumsLidz->setDate(r.readDate(QStringLiteral("DatumsLidz")));
    const std::pair<const char*, QCheckBox*> izveles[] = {
        {"Klienti", chkKlienti},
        {"Agenti", chkAgenti},
        {"Zovade", chkZovade},
        {"Nodalas", chkNodalas},
        {"Sanemsana", chkSanemsana},
        {"Izrakstisana", chkIzrakstisana},
        {"Atgriezt", chkAtgriezt},
        {"Atlikumi", chkAtlikumi},
        {"Parvietosana", chkParvietosana},
        {"Apmaksas", chkApmaksas},
        {"Pasutijumi", chkPasutijumi},
        {"Parcenosana", chkParcenosana},
        {"chkSpecCenas", chkSpecCenas},
        {"MainitN_KLPRECBezCenam", chkMainitN_KLPRECBezCenam},
        {"MainitN_KLPRECCenas", chkMainitN_KLPRECCenas},
        {"ParrekinatTekAtlikumus", chkParrekTekAtlikumus},
        {"MainiKlientuDatus", chkMainiKlientuDatus}};
    for (const auto& [v, c] : izveles)
        if (ir(v)) c->setChecked(r.readBool(QString::fromLatin1(v)));
    const std::pair<const char*, ui::RadioGroup*> grupas[] = {{"PievVeids", PievVeids},
                                                              {"ApmainasVeids", rdApmainasVeids},
                                                              {"KlientuSalidz", rdKlientuSalidz},
                                                              {"Apstiprinats", rdApstiprinats}};
    for (const auto& [v, g] : grupas)
        if (ir(v))
            g->setItemIndex(std::clamp(r.readInteger(QString::fromLatin1(v)), 0, int(g->items().size()) - 1));
}

void TSinhronizacija::SaglabatIestatijumus() {
    reg::RegKey r;
    if (!r.openKey(Atslega(), true)) return;
    r.writeDate(QStringLiteral("DatumsNo"), DatumsNo->date());
    r.writeDate(QStringLiteral("DatumsLidz"), DatumsLidz->date());
    const std::pair<const char*, QCheckBox*> izveles[] = {
        {"Klienti", chkKlienti},       {"Agenti", chkAgenti},         {"Zovade", chkZovade},
        {"Nodalas", chkNodalas},       {"Sanemsana", chkSanemsana},   {"Izrakstisana", chkIzrakstisana},
        {"Atgriezt", chkAtgriezt},     {"Atlikumi", chkAtlikumi},     {"Parvietosana", chkParvietosana},
        {"Apmaksas", chkApmaksas},     {"Pasutijumi", chkPasutijumi}, {"Parcenosana", chkParcenosana},
        {"chkSpecCenas", chkSpecCenas}};
    for (const auto& [v, c] : izveles)
        r.writeBool(QString::fromLatin1(v), c->isChecked());
    r.writeInteger(QStringLiteral("PievVeids"), std::max(0, PievVeids->itemIndex()));
    r.writeBool(QStringLiteral("MainitN_KLPRECBezCenam"), chkMainitN_KLPRECBezCenam->isChecked());
    r.writeBool(QStringLiteral("MainitN_KLPRECCenas"), chkMainitN_KLPRECCenas->isChecked());
    r.writeBool(QStringLiteral("ParrekinatTekAtlikumus"), chkParrekTekAtlikumus->isChecked());
    r.writeBool(QStringLiteral("MainiKlientuDatus"), chkMainiKlientuDatus->isChecked());
    r.writeInteger(QStringLiteral("ApmainasVeids"), std::max(0, rdApmainasVeids->itemIndex()));
    // the catalogue is stored unmarked; this firm's marks replace its own, and a mark whose database
    // left the catalogue goes with it for every firm
    QString katalogs;
    QSet<QString> merki, atzimes;
    for (int i = 0; i < listKatalogi->count(); ++i) {
        KatalogaIeraksts k = KatalogaIeraksts::lasit(listKatalogi->item(i)->text());
        if (k.sinhronizet && !m_darbaBaze.isEmpty()) atzimes.insert(Atzime(m_darbaBaze, k));
        merki.insert(k.datuBaze());
        k.sinhronizet = false;
        katalogs += k.teksts();
    }
    for (const QString& a : std::as_const(m_atzimes))
        if (!a.startsWith(m_darbaBaze + QLatin1Char('\t')) && merki.contains(a.section(QLatin1Char('\t'), 1)))
            atzimes.insert(a);
    m_atzimes = atzimes;
    QStringList rindas(m_atzimes.begin(), m_atzimes.end());
    rindas.sort();
    r.writeString(QStringLiteral("Katalogs"), katalogs);
    r.writeString(QStringLiteral("Atzimes"), rindas.join(QLatin1Char('\n')));
    r.writeInteger(QStringLiteral("KlientuSalidz"), std::max(0, rdKlientuSalidz->itemIndex()));
    r.writeInteger(QStringLiteral("Apstiprinats"), std::max(0, rdApstiprinats->itemIndex()));
}

void TSinhronizacija::IestatitDarbaBazi(const QString& baze) {
    if (baze.trimmed() == m_darbaBaze) return;
    m_darbaBaze = baze.trimmed();
    for (int n = 0; n < listKatalogi->count(); ++n) {
        KatalogaIeraksts k = KatalogaIeraksts::lasit(listKatalogi->item(n)->text());
        k.sinhronizet = !m_darbaBaze.isEmpty() && m_atzimes.contains(Atzime(m_darbaBaze, k));
        listKatalogi->item(n)->setText(k.teksts());
    }
    listKatalogiClick();
    AtjaunotKomandas();
}

QString TSinhronizacija::VeidotKatalogaIerakstu() const {
    KatalogaIeraksts k;
    k.sinhronizet = chkSinhronizet->isChecked();
    k.ipAdrese = shIPAdrese->text().trimmed();
    k.cels = edKatalogs->text().trimmed();
    return k.teksts();
}

SinhronizacijasOpcijas TSinhronizacija::Opcijas() const {
    SinhronizacijasOpcijas o;
    o.lietotajs = m_s.lietotajs.LietotajaVards;
    o.klienti = chkKlienti->isChecked();
    o.agenti = chkAgenti->isChecked();
    o.zovade = chkZovade->isChecked();
    o.nodalas = chkNodalas->isChecked();
    o.sanemsana = chkSanemsana->isChecked();
    o.izrakstisana = chkIzrakstisana->isChecked();
    o.atgriezt = chkAtgriezt->isChecked();
    o.atlikumi = chkAtlikumi->isChecked();
    o.parvietosana = chkParvietosana->isChecked();
    o.apmaksas = chkApmaksas->isChecked();
    o.pasutijumi = chkPasutijumi->isChecked();
    o.parcenosana = chkParcenosana->isChecked();
    o.specCenas = chkSpecCenas->isChecked();
    o.pievVeids = std::max(0, PievVeids->itemIndex());
    o.mainitPrecesBezCenam = chkMainitN_KLPRECBezCenam->isChecked();
    o.mainitPrecuCenas = chkMainitN_KLPRECCenas->isChecked();
    o.mainitKlientus = chkMainiKlientuDatus->isChecked();
    o.parrekinatAtlikumus = chkParrekTekAtlikumus->isChecked();
    o.apmainasVeids = std::max(0, rdApmainasVeids->itemIndex());
    o.klientuSalidz = std::max(0, rdKlientuSalidz->itemIndex());
    o.apstiprinats = std::max(0, rdApstiprinats->itemIndex());
    o.datumsNo = DatumsNo->date();
    o.datumsLidz = DatumsLidz->date();
    return o;
}

void TSinhronizacija::AtjaunotKomandas() {
    const bool labot = !IerobezotaPieeja;
    const QListWidgetItem* i = listKatalogi->currentItem();
    const bool izvelets = i && !i->text().trimmed().isEmpty();
    btJauns->setEnabled(labot);
    btSave->setEnabled(labot);
    btDzest->setEnabled(labot && izvelets);
    btKatalogs->setEnabled(labot);
    shIPAdrese->setEnabled(labot);
    edKatalogs->setEnabled(labot);
    chkSinhronizet->setEnabled(labot);
    for (QWidget* w : std::initializer_list<QWidget*>{
             grpKoSinhronizet, chkMainitN_KLPRECBezCenam, chkMainitN_KLPRECCenas, chkParrekTekAtlikumus,
             chkMainiKlientuDatus, PievVeids, rdKlientuSalidz, rdApstiprinats, btAtlase})
        w->setEnabled(labot);
    bool irAtzimets = false;
    for (int n = 0; n < listKatalogi->count(); ++n)
        irAtzimets = irAtzimets || KatalogaIeraksts::lasit(listKatalogi->item(n)->text()).sinhronizet;
    // the run writes under the window's right (the replacing merge by its delete letter too); the
    // limiting right only narrows what is chosen here
    btSagatavot->setEnabled(irAtzimets && m_s.c && VarSinhronizet(m_s.lietotajs, PievVeids->itemIndex()));
    btKlienti->setEnabled(irAtzimets && m_s.c);
}

void TSinhronizacija::activated() {
    // the dialog opens with nothing marked; what it held when it closed stays in force
    if (m_atlase) m_atlase->AtcelVisasAtlasesClick();
    AtjaunotKomandas();
}

bool TSinhronizacija::closing() {
    SaglabatIestatijumus();
    return true;
}

void TSinhronizacija::Statuss(const QString& t) {
    lstStatus->addItem(t);
    lstStatus->setCurrentRow(lstStatus->count() - 1);
    lstStatus->repaint();
}

void TSinhronizacija::btKatalogsClick() {
    const QString f =
        ui::files().openFile(QStringLiteral("Kur atrodas GDB datu bāze ?"),
                             QStringLiteral("Datu bāze (*.GDB *.gdb *.FDB *.fdb)"), edKatalogs->text());
    if (!f.isEmpty()) edKatalogs->setText(f);
}

void TSinhronizacija::btJaunsClick() {
    if (edKatalogs->text().trimmed().isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("Sinhronizacija"), QStringLiteral("btJaunsClick1"),
                                     QStringLiteral("Nav aizpildīts katalogs !!!")));
        return;
    }
    listKatalogi->addItem(VeidotKatalogaIerakstu());
    listKatalogi->setCurrentRow(listKatalogi->count() - 1);
    SaglabatIestatijumus();
    AtjaunotKomandas();
}

void TSinhronizacija::btSaveClick() {
    if (edKatalogs->text().trimmed().isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("Sinhronizacija"), QStringLiteral("btJaunsClick1"),
                                     QStringLiteral("Nav aizpildīts katalogs !!!")));
        return;
    }
    QListWidgetItem* i = listKatalogi->currentItem();
    if (i && !i->text().trimmed().isEmpty())
        i->setText(VeidotKatalogaIerakstu());
    else
        listKatalogi->addItem(VeidotKatalogaIerakstu());
    SaglabatIestatijumus();
    AtjaunotKomandas();
}

void TSinhronizacija::btDzestClick() {
    const int r = listKatalogi->currentRow();
    if (r < 0 || listKatalogi->item(r)->text().trimmed().isEmpty()) return;
    const KatalogaIeraksts k = KatalogaIeraksts::lasit(listKatalogi->item(r)->text());
    if (ui::msg().ask(TranslateLine(QStringLiteral("Sinhronizacija"), QStringLiteral("btDzestClickQ1"),
                                    QStringLiteral("Vai dzēst ierakstu %1 ?"), {k.datuBaze()}),
                      QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    delete listKatalogi->takeItem(r);
    SaglabatIestatijumus();
    AtjaunotKomandas();
}

void TSinhronizacija::listKatalogiClick() {
    const QListWidgetItem* i = listKatalogi->currentItem();
    if (!i) return;
    const KatalogaIeraksts k = KatalogaIeraksts::lasit(i->text());
    chkSinhronizet->setChecked(k.sinhronizet);
    shIPAdrese->setText(k.ipAdrese);
    edKatalogs->setText(k.cels);
}

db::ConnectParams TSinhronizacija::Veidne() const {
    // the catalogue's databases are opened with the working connection's user and password
    db::ConnectParams veidne = m_s.c->params();
    if (!m_darbaBaze.isEmpty()) veidne.database = m_darbaBaze;
    return veidne;
}

void TSinhronizacija::btAtlaseClick() {
    if (!m_atlase) {
        m_atlase = new TAtlaseAtsk(this, *m_s.c, m_s.lietotajs);
        m_atlase->setObjectName(QStringLiteral("SinhronizacijaAtlase"));
        m_atlase->IestatitLietotajaNodalas();
    }
    m_atlase->PaslepptVisasLapas();
    for (QWidget* l :
         {m_atlase->Nodalas, m_atlase->PrecuGrupas, m_atlase->Zovade, m_atlase->Klienti, m_atlase->Agenti})
        m_atlase->RaditLapu(l);
    m_atlase->showModal(this);
    Atlase = static_cast<const TAtlasesRezultati&>(*m_atlase);
}

void TSinhronizacija::btKlientiClick() {
    if (!m_s.c) return;
    const db::ConnectParams veidne = Veidne();
    for (int n = 0; n < listKatalogi->count(); ++n) {
        const KatalogaIeraksts k = KatalogaIeraksts::lasit(listKatalogi->item(n)->text());
        if (!k.sinhronizet) continue;
        db::ConnectParams p = veidne;
        p.database = k.datuBaze();
        std::unique_ptr<db::Connection> katalogs, darba;
        try {
            katalogs = db::Connection::attach(p);
        } catch (const std::exception& e) {
            ui::msg().show(TranslateLine(QStringLiteral("Sinhronizacija"), QStringLiteral("btKlientiClick1"),
                                         QStringLiteral("Nevarēju atvērt datu bāzi kuru pārbaudīt !!!\n\n")) +
                           QString::fromUtf8(e.what()));
            return;
        }
        try {
            darba = db::Connection::attach(veidne);
        } catch (const std::exception& e) {
            ui::msg().show(
                TranslateLine(QStringLiteral("Sinhronizacija"), QStringLiteral("btKlientiClick2"),
                              QStringLiteral("Nevarēju atvērt datu bāzi ar kuru pārbaudīt !!!\n\n")) +
                QString::fromUtf8(e.what()));
            return;
        }
        // the form reads on the catalogue's connection, so it lives no longer than this entry
        TPrPievienojamieKlienti f(*katalogs);
        f.DarbaBaze = darba.get();
        f.KlientuSalidz = std::max(0, rdKlientuSalidz->itemIndex());
        f.Zinas = &ui::msg();
        f.Skatit(this);
    }
}

void TSinhronizacija::btSagatavotClick() {
    SaglabatIestatijumus();
    if (!m_s.c) return;
    SinhronizacijasOpcijas o = Opcijas();
    o.atlase = Atlase;
    if (IrAtlasitiIeraksti(Atlase) &&
        ui::msg().ask(
            TranslateLine(QStringLiteral("Sinhronizacija"), QStringLiteral("btSagatavotClickQ1"),
                          QStringLiteral("Vai transportēt tikai atlasītos saraksta ierakstus ? \n\n "
                                         "Jā gadījumā notiks tikai sūtīšana")),
            QString(), ui::Yes | ui::No, ui::No) == ui::Yes) {
        // the chosen rows go out by themselves; the window remembers the sending for later runs
        o.tikaiAtlasitie = true;
        rdApmainasVeids->setItemIndex(1);
        AtjaunotVirsrakstu();
        o.apmainasVeids = 1;
    }
    // a run with no kind ticked would carry nothing: said before the clerk is asked to go on
    if (!o.tikaiAtlasitie &&
        !(o.klienti || o.agenti || o.zovade || o.nodalas || o.sanemsana || o.izrakstisana || o.atgriezt ||
          o.atlikumi || o.parvietosana || o.apmaksas || o.pasutijumi || o.parcenosana || o.specCenas)) {
        ui::msg().show(TranslateLine(QStringLiteral("Sinhronizacija"), QStringLiteral("btSagatavotClick3"),
                                     QStringLiteral("Nav atzīmēts, ko sinhronizēt: atzīmējiet vismaz vienu "
                                                    "datu veidu sadaļā \"Ko sinhronizēt :\" !!!")),
                       QString(), ui::Icon::Warning);
        return;
    }
    // a firm whose data reduction is unfinished neither sends nor takes anything: said whole before
    // the clerk is asked to go on, in the words its run's lock would refuse with
    try {
        AtteiktPirmsNepabeigtasAttirisanas(*m_s.c, DarbaVeidi::Sinhronizacija);
    } catch (const DarbsAiznemts& e) {
        Statuss(e.message());
        ui::msg().show(e.message(), QString(), ui::Icon::Warning);
        return;
    }
    const db::ConnectParams veidne = Veidne();
    // the clerk sees where each pass writes before anything is written
    QStringList celi;
    for (int n = 0; n < listKatalogi->count(); ++n) {
        const KatalogaIeraksts k = KatalogaIeraksts::lasit(listKatalogi->item(n)->text());
        if (!k.sinhronizet) continue;
        const auto cels = [](const QString& no, const QString& uz) {
            return TranslateLine(QStringLiteral("Sinhronizacija"), QStringLiteral("btSagatavotClickQ3"),
                                 QStringLiteral("no %1 uz %2"), {no, uz});
        };
        if (o.apmainasVeids != 1) celi << cels(k.datuBaze(), veidne.database);
        if (o.apmainasVeids != 0) celi << cels(veidne.database, k.datuBaze());
    }
    if (celi.isEmpty() ||
        ui::msg().ask(TranslateLine(QStringLiteral("Sinhronizacija"), QStringLiteral("btSagatavotClickQ2"),
                                    QStringLiteral("Dati tiks rakstīti:\n%1\n\nVai turpināt ?"),
                                    {celi.join(QLatin1Char('\n'))}),
                      QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    // rows pointing to the default row: the clerk decides whether the kind is kept
    const SaglabatJautajums jautat = [](int skaits) {
        const QString t = TranslateLine(QStringLiteral("Sinhronizacija"), QStringLiteral("UpdSanemsanaQ1"),
                                        QStringLiteral("Konstatēti ieraksti 'Nav noteikts'")) +
                          QLatin1Char(' ') + QString::number(skaits) + QLatin1Char(' ') +
                          TranslateLine(QStringLiteral("Sinhronizacija"), QStringLiteral("UpdSanemsanaQ2"),
                                        QStringLiteral("vai saglabāt ?"));
        return ui::msg().ask(t, QString(), ui::Yes | ui::No, ui::No) == ui::Yes;
    };
    int meginajumi = 0;
    QString tekosa;                   // the database under way
    int pabeigtas = 0, atzimetas = 0; // databases run to their end, and marked
    for (int n = 0; n < listKatalogi->count(); ++n)
        if (KatalogaIeraksts::lasit(listKatalogi->item(n)->text()).sinhronizet) ++atzimetas;
    // each status line also shows in the job's window, whose Cancel stops the run at the next line
    const bool beigts = ui::runJob(this, windowTitle(), [&](ui::IProgress& p) {
        const StatusaRinda statuss = [this, &p](const QString& t) {
            Statuss(t);
            p.line(t, true);
            p.tick();
        };
        for (int n = 0; n < listKatalogi->count(); ++n) {
            listKatalogi->setCurrentRow(n);
            listKatalogi->repaint();
            const KatalogaIeraksts k = KatalogaIeraksts::lasit(listKatalogi->item(n)->text());
            if (!k.sinhronizet) continue;
            tekosa = k.datuBaze();
            SinhronizetIerakstu(k, veidne, m_s.lietotajs, o, statuss, jautat, meginajumi);
            ++pabeigtas;
            Statuss(QString());
            Statuss(TranslateLine(QStringLiteral("Sinhronizacija"), QStringLiteral("StatussBeigas"),
                                  QStringLiteral("PROCESS BEIDZIES")));
        }
    });
    if (beigts) return;
    // stopped: the kinds carried before the stop stay, the one under way and the rest were not
    const QString t = TranslateLine(
        QStringLiteral("Sinhronizacija"), QStringLiteral("btSagatavotClick1"),
        QStringLiteral(
            "Sinhronizācija pārtraukta: %1 nav pabeigta (datu veids, kuru pārnesa, netika "
            "pārnests; iepriekšējie palika pārnesti). Pabeigtas datu bāzes: %2, neapstrādātas: %3."),
        {tekosa, QString::number(pabeigtas), QString::number(qMax(0, atzimetas - pabeigtas - 1))});
    Statuss(t);
    ui::msg().show(t, QString(), ui::Icon::Warning);
}

TSinhronizacija* GetSinhronizacija(QWidget* owner, const SesijasVide& s) {
    if (!Sinhronizacija) {
        Sinhronizacija = new TSinhronizacija(owner, s);
        QObject::connect(Sinhronizacija, &QObject::destroyed, [] { Sinhronizacija = nullptr; });
    } else {
        Sinhronizacija->IestatitSesiju(s);
    }
    return Sinhronizacija;
}
