#include "documents/pasutijumi/PasutijumiFiltrsForm.h"

#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/RadioGroup.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TPasutijumiFiltrs* PasutijumiFiltrs = nullptr;

namespace {

const QString pfKey = QStringLiteral("Software\\Tolvern\\Kalnavo\\PasutijumiFiltrs");

QString pfNosaukums(const QString& tabula, int isn) {
    if (isn == 0 || !MainFormDati || !MainFormDati->ZOVADE_DB) return {};
    // the table comes from this file's fixed calls, never from data
    db::Query q(*MainFormDati->ZOVADE_DB, QStringLiteral("SELECT GNOS FROM %1 WHERE ISN = :ISN").arg(tabula));
    q.setParam(u"ISN", isn);
    q.open();
    return q.eof() ? QString() : q.field(0).asString().trimmed();
}

QDateEdit* pfDatums(QWidget* p, const char* vards) {
    auto* d = new QDateEdit(p);
    d->setObjectName(QString::fromLatin1(vards));
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setCalendarPopup(true);
    d->setMinimumDate(QDate(1900, 1, 1));
    d->setMaximumDate(QDate(3000, 12, 31));
    return d;
}

QCheckBox* pfKaste(QWidget* p, const char* vards, const QString& teksts) {
    auto* c = new QCheckBox(teksts, p);
    c->setObjectName(QString::fromLatin1(vards));
    return c;
}

} // namespace

TPasutijumiFiltrs::TPasutijumiFiltrs(QWidget* owner) : ui::Form(owner, QStringLiteral("PasutijumiFiltrs")) {
    setWindowTitle(QStringLiteral("Pasūtījumu atlase"));
    auto* vis = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    vis->addLayout(g);
    int r = 0;
    DatumsNo = pfDatums(this, "DatumsNo");
    DatumsLidz = pfDatums(this, "DatumsLidz");
    g->addWidget(new QLabel(QStringLiteral("Pasūtījuma datums no"), this), r, 0);
    g->addWidget(DatumsNo, r, 1);
    g->addWidget(new QLabel(QStringLiteral("līdz"), this), r, 2);
    g->addWidget(DatumsLidz, r++, 3);
    TerminsNo = pfDatums(this, "TerminsNo");
    TerminsLidz = pfDatums(this, "TerminsLidz");
    chkPasTerm = pfKaste(this, "chkPasTerm", QStringLiteral("Visi"));
    g->addWidget(new QLabel(QStringLiteral("Piegādes termiņš no"), this), r, 0);
    g->addWidget(TerminsNo, r, 1);
    g->addWidget(new QLabel(QStringLiteral("līdz"), this), r, 2);
    g->addWidget(TerminsLidz, r, 3);
    g->addWidget(chkPasTerm, r++, 4);
    NrPavadz = new QLineEdit(this);
    NrPavadz->setObjectName(QStringLiteral("NrPavadz"));
    g->addWidget(new QLabel(QStringLiteral("Numurs"), this), r, 0);
    g->addWidget(NrPavadz, r++, 1);

    struct Izvele {
        QPushButton** poga;
        const char* pogasVards;
        const char* teksts;
        QLineEdit** nosaukums;
        const char* nosaukumaVards;
        QCheckBox** visi;
        const char* visiVards;
    };
    const Izvele izveles[] = {
        {&btKlients, "btKlients", "&Klients", &shKlients, "shKlients", &CheckKlienti, "CheckKlienti"},
        {&btOtrsKlients, "btOtrsKlients", "Otrs klients", &shOtrsKlients, "shOtrsKlients", &chkOtrsKlients,
         "chkOtrsKlients"},
        {&btNodala, "btNodala", "&Nodaļa", &shNodala, "shNodala", &CheckDepart, "CheckDepart"},
        {&btAgents, "btAgents", "&Aģents", &shAgents, "shAgents", &chkAgents, "chkAgents"}};
    for (const Izvele& i : izveles) {
        *i.poga = new QPushButton(QString::fromUtf8(i.teksts), this);
        (*i.poga)->setObjectName(QString::fromLatin1(i.pogasVards));
        *i.nosaukums = new QLineEdit(this);
        (*i.nosaukums)->setObjectName(QString::fromLatin1(i.nosaukumaVards));
        (*i.nosaukums)->setReadOnly(true);
        *i.visi = pfKaste(this, i.visiVards, QStringLiteral("Visi"));
        g->addWidget(*i.poga, r, 0);
        g->addWidget(*i.nosaukums, r, 1, 1, 3);
        g->addWidget(*i.visi, r++, 4);
    }
    cmbSoferis = new QComboBox(this);
    cmbSoferis->setObjectName(QStringLiteral("cmbSoferis"));
    chkSoferi = pfKaste(this, "chkSoferi", QStringLiteral("Visi"));
    g->addWidget(new QLabel(QStringLiteral("Šoferis/transports"), this), r, 0);
    g->addWidget(cmbSoferis, r, 1, 1, 3);
    g->addWidget(chkSoferi, r++, 4);
    cmbGrupa = new QComboBox(this);
    cmbGrupa->setObjectName(QStringLiteral("cmbGrupa"));
    cmbGrupa->setEditable(true);
    chkVisasNodGrupas = pfKaste(this, "chkVisasNodGrupas", QStringLiteral("Visi"));
    g->addWidget(new QLabel(QStringLiteral("Nodaļu grupa :"), this), r, 0);
    g->addWidget(cmbGrupa, r, 1, 1, 3);
    g->addWidget(chkVisasNodGrupas, r++, 4);

    auto* radio = new QGridLayout;
    vis->addLayout(radio);
    const auto grupa = [this](const char* vards, const QString& virsraksts, const QStringList& vienumi) {
        auto* rg = new ui::RadioGroup(this, QString::fromLatin1(vards), virsraksts);
        rg->setItems(vienumi);
        rg->setItemIndex(0);
        return rg;
    };
    ApstiprNeapstipr = grupa("ApstiprNeapstipr", QStringLiteral("Aptiprināts/Neapstiprināts"),
                             {QStringLiteral("Visas"), QStringLiteral("Tikai apstiprinātās"),
                              QStringLiteral("Tikai neapstiprinātās")});
    rdElExpFlag = grupa("rdElExpFlag", QStringLiteral("Elektroniskā eksporta atlase"),
                        {QStringLiteral("Visi pasūtījumi"), QStringLiteral("Nosūtītie"),
                         QStringLiteral("Nosūtītie, bet bez apstiprinājuma no piegādātāja"),
                         QStringLiteral("Neaizsūtītie elektroniski, kam kl. kartiņā ir FTP"),
                         QStringLiteral("Neaizsūtītie elektroniski")});
    rdbApmaksa = grupa("rdbApmaksa", QStringLiteral("Apmaks./Neapmaks."),
                       {QStringLiteral("Visas"), QStringLiteral("Tikai neapmaksātās"),
                        QStringLiteral("Tikai apmaksātās"), QStringLiteral("Pilnīgi vai daļēji apmaksātas")});
    rdPasutVeids = grupa("rdPasutVeids", QStringLiteral("Pasūtījuma veids"),
                         {QStringLiteral("Visi"), QStringLiteral("Piegādātājiem"),
                          QStringLiteral("No pircējiem"), QStringLiteral("Pārvietošanas")});
    rdTranspApr = grupa("rdTranspApr", QStringLiteral("Transporta aprēķins"),
                        {QStringLiteral("Visi"), QStringLiteral("Tikai PPC"), QStringLiteral("Tikai PPR")});
    radio->addWidget(ApstiprNeapstipr, 0, 0);
    radio->addWidget(rdbApmaksa, 0, 1);
    radio->addWidget(rdPasutVeids, 0, 2);
    radio->addWidget(rdElExpFlag, 1, 0, 1, 2);
    radio->addWidget(rdTranspApr, 1, 2);

    auto* statusi = new QGridLayout;
    vis->addLayout(statusi);
    statusi->addWidget(new QLabel(QStringLiteral("Pasūtījuma statuss"), this), 0, 0);
    const std::pair<const char*, const char*> st[] = {{"chkStatusNavApstradats", "Nav apstrādāts"},
                                                      {"chkStatusDalejaPZ", "Daļēja P/Z"},
                                                      {"chkStatusAtkrautsPilniba", "Atkrauts pilnībā"},
                                                      {"chkStatusIrApstradats", "Ir apstrādāts"},
                                                      {"chkStatusIrNesutis", "Nesūtīs"},
                                                      {"chkStatusApstrade", "Apstrādē"}};
    for (size_t i = 0; i < Statusi.size(); ++i) {
        Statusi[i] = pfKaste(this, st[i].first, QString::fromUtf8(st[i].second));
        statusi->addWidget(Statusi[i], 1 + int(i) / 3, int(i) % 3);
    }
    chkWebPasutijumi = pfKaste(this, "chkWebPasutijumi", QStringLiteral("Web pasūtījumi"));
    chkPrepAgents = pfKaste(this, "chkPrepAgents", QStringLiteral("Aģentu sagatavotie"));
    chkBezSanRekiniem = pfKaste(this, "chkBezSanRekiniem", QStringLiteral("Bez saņemšanas rēķiniem"));
    chkBezIzrakstRekini = pfKaste(this, "chkBezIzrakstRekini", QStringLiteral("Bez izrakstīšanas rēķiniem"));
    statusi->addWidget(chkWebPasutijumi, 3, 0);
    statusi->addWidget(chkPrepAgents, 3, 1);
    statusi->addWidget(chkBezSanRekiniem, 4, 0);
    statusi->addWidget(chkBezIzrakstRekini, 4, 1);

    auto* pogas = new QHBoxLayout;
    vis->addLayout(pogas);
    pogas->addStretch();
    btAtlasit = new QPushButton(QStringLiteral("&Atlasīt"), this);
    btAtlasit->setObjectName(QStringLiteral("btAtlasit"));
    btAtlasit->setDefault(true);
    pogas->addWidget(btAtlasit);

    connect(btAtlasit, &QPushButton::clicked, this, [this] {
        m_f = Filtrs();
        rakstitRegistru();
        accept();
    });
    connect(btKlients, &QPushButton::clicked, this,
            [this] { izveletiesKlientu(m_f.Klients, shKlients, CheckKlienti); });
    connect(btOtrsKlients, &QPushButton::clicked, this,
            [this] { izveletiesKlientu(m_f.OtrsKlients, shOtrsKlients, chkOtrsKlients); });
    connect(btNodala, &QPushButton::clicked, this, [this] {
        const int k = PickKey(Window::NodalasSar, this, m_f.Nodala);
        if (k <= 0) return;
        m_f.Nodala = k;
        shNodala->setText(pfNosaukums(QStringLiteral("N_DEPART"), k));
        CheckDepart->setChecked(false);
    });
    connect(btAgents, &QPushButton::clicked, this, [this] {
        const int k = PickKey(Window::AgentiSar, this, m_f.Agents);
        if (k <= 0) return;
        m_f.Agents = k;
        shAgents->setText(pfNosaukums(QStringLiteral("N_AGENTS"), k));
        chkAgents->setChecked(false);
    });
    connect(cmbSoferis, &QComboBox::activated, this, [this](int) { chkSoferi->setChecked(false); });

    // the vehicles and the department groups as lists to choose from
    if (MainFormDati && MainFormDati->ZOVADE_DB) {
        try {
            db::Query q(*MainFormDati->ZOVADE_DB,
                        QStringLiteral("SELECT ISN, GNOS FROM N_MASINA ORDER BY GNOS"));
            for (q.open(); !q.eof(); q.next())
                cmbSoferis->addItem(q.field(1).asString().trimmed(), q.field(0).asInt());
            db::Query n(*MainFormDati->ZOVADE_DB,
                        QStringLiteral("SELECT GRUPA FROM N_DEPART WHERE GRUPA > ''"));
            QStringList grupas;
            for (n.open(); !n.eof(); n.next())
                for (const QString& gr : n.field(0).asString().split(QLatin1Char('|'), Qt::SkipEmptyParts))
                    if (!grupas.contains(gr.trimmed())) grupas << gr.trimmed();
            grupas.sort();
            cmbGrupa->addItems(grupas);
        } catch (const core::Error&) {
            // the lists stay empty; the filter still works by its other choices
        }
    }
    lasitRegistru();
    IestatitFiltru(m_f);
    TranslateForm(this);
    PasutijumiFiltrs = this;
}

TPasutijumiFiltrs::~TPasutijumiFiltrs() {
    if (PasutijumiFiltrs == this) PasutijumiFiltrs = nullptr;
}

void TPasutijumiFiltrs::izveletiesKlientu(int& atslega, QLineEdit* nosaukums, QCheckBox* visi) {
    const int k = PickKey(Window::n_klientSaraksts, this, atslega);
    if (k <= 0) return;
    atslega = k;
    nosaukums->setText(pfNosaukums(QStringLiteral("N_KLIENT"), k));
    visi->setChecked(false);
}

PasutijumuFiltrs TPasutijumiFiltrs::Filtrs() const {
    PasutijumuFiltrs f = m_f;
    f.DatumsNo = DatumsNo->date();
    f.DatumsLidz = DatumsLidz->date();
    f.TerminsNo = TerminsNo->date();
    f.TerminsLidz = TerminsLidz->date();
    f.chkPasTerm = chkPasTerm->isChecked();
    f.NrPavadz = NrPavadz->text();
    f.CheckKlienti = CheckKlienti->isChecked();
    f.chkOtrsKlients = chkOtrsKlients->isChecked();
    f.CheckDepart = CheckDepart->isChecked();
    f.chkAgents = chkAgents->isChecked();
    f.chkSoferi = chkSoferi->isChecked();
    f.Masina = cmbSoferis->currentIndex() >= 0 ? cmbSoferis->currentData().toInt() : 0;
    f.ApstiprNeapstipr = qMax(0, ApstiprNeapstipr->itemIndex());
    f.rdElExpFlag = qMax(0, rdElExpFlag->itemIndex());
    f.rdbApmaksa = qMax(0, rdbApmaksa->itemIndex());
    f.rdPasutVeids = qMax(0, rdPasutVeids->itemIndex());
    f.rdTranspApr = qMax(0, rdTranspApr->itemIndex());
    for (size_t i = 0; i < Statusi.size(); ++i)
        f.Statusi[i] = Statusi[i]->isChecked();
    f.Grupa = cmbGrupa->currentText().trimmed();
    f.chkVisasNodGrupas = chkVisasNodGrupas->isChecked();
    f.chkWebPasutijumi = chkWebPasutijumi->isChecked();
    f.chkPrepAgents = chkPrepAgents->isChecked();
    f.chkBezSanRekiniem = chkBezSanRekiniem->isChecked();
    f.chkBezIzrakstRekini = chkBezIzrakstRekini->isChecked();
    return f;
}

void TPasutijumiFiltrs::IestatitFiltru(const PasutijumuFiltrs& f) {
    m_f = f;
    DatumsNo->setDate(f.DatumsNo);
    DatumsLidz->setDate(f.DatumsLidz);
    TerminsNo->setDate(f.TerminsNo);
    TerminsLidz->setDate(f.TerminsLidz);
    chkPasTerm->setChecked(f.chkPasTerm);
    NrPavadz->setText(f.NrPavadz);
    CheckKlienti->setChecked(f.CheckKlienti);
    chkOtrsKlients->setChecked(f.chkOtrsKlients);
    CheckDepart->setChecked(f.CheckDepart);
    chkAgents->setChecked(f.chkAgents);
    chkSoferi->setChecked(f.chkSoferi);
    shKlients->setText(pfNosaukums(QStringLiteral("N_KLIENT"), f.Klients));
    shOtrsKlients->setText(pfNosaukums(QStringLiteral("N_KLIENT"), f.OtrsKlients));
    shNodala->setText(pfNosaukums(QStringLiteral("N_DEPART"), f.Nodala));
    shAgents->setText(pfNosaukums(QStringLiteral("N_AGENTS"), f.Agents));
    cmbSoferis->setCurrentIndex(cmbSoferis->findData(f.Masina));
    ApstiprNeapstipr->setItemIndex(f.ApstiprNeapstipr);
    rdElExpFlag->setItemIndex(f.rdElExpFlag);
    rdbApmaksa->setItemIndex(f.rdbApmaksa);
    rdPasutVeids->setItemIndex(f.rdPasutVeids);
    rdTranspApr->setItemIndex(f.rdTranspApr);
    for (size_t i = 0; i < Statusi.size(); ++i)
        Statusi[i]->setChecked(f.Statusi[i]);
    cmbGrupa->setCurrentText(f.Grupa);
    chkVisasNodGrupas->setChecked(f.chkVisasNodGrupas);
    chkWebPasutijumi->setChecked(f.chkWebPasutijumi);
    chkPrepAgents->setChecked(f.chkPrepAgents);
    chkBezSanRekiniem->setChecked(f.chkBezSanRekiniem);
    chkBezIzrakstRekini->setChecked(f.chkBezIzrakstRekini);
}

void TPasutijumiFiltrs::lasitRegistru() {
    reg::RegKey k;
    if (!k.keyExists(pfKey) || !k.openKey(pfKey, false)) return;
    const auto datums = [&k](const char* v, QDate& d) {
        try {
            if (k.valueExists(QString::fromLatin1(v))) {
                const QDate r = k.readDate(QString::fromLatin1(v));
                if (r.isValid()) d = r;
            }
        } catch (const core::Error&) {
        }
    };
    const auto skaitlis = [&k](const char* v, int& m) {
        try {
            if (k.valueExists(QString::fromLatin1(v))) m = k.readInteger(QString::fromLatin1(v));
        } catch (const core::Error&) {
        }
    };
    const auto karodzins = [&k](const char* v, bool& m) {
        try {
            if (k.valueExists(QString::fromLatin1(v))) m = k.readBool(QString::fromLatin1(v));
        } catch (const core::Error&) {
        }
    };
    datums("DatumsNo", m_f.DatumsNo);
    datums("DatumsLidz", m_f.DatumsLidz);
    datums("TerminsNo", m_f.TerminsNo);
    datums("TerminsLidz", m_f.TerminsLidz);
    m_f.NrPavadz = k.readString(QStringLiteral("NrPavadz"));
    m_f.Grupa = k.readString(QStringLiteral("Grupa"));
    skaitlis("Klients", m_f.Klients);
    skaitlis("OtrsKlients", m_f.OtrsKlients);
    skaitlis("Nodala", m_f.Nodala);
    skaitlis("Agents", m_f.Agents);
    skaitlis("Masina", m_f.Masina);
    skaitlis("ApstiprNeapstipr", m_f.ApstiprNeapstipr);
    skaitlis("rdElExpFlag", m_f.rdElExpFlag);
    skaitlis("rdbApmaksa", m_f.rdbApmaksa);
    skaitlis("rdPasutVeids", m_f.rdPasutVeids);
    skaitlis("rdTranspApr", m_f.rdTranspApr);
    karodzins("chkPasTerm", m_f.chkPasTerm);
    karodzins("CheckKlienti", m_f.CheckKlienti);
    karodzins("chkOtrsKlients", m_f.chkOtrsKlients);
    karodzins("CheckDepart", m_f.CheckDepart);
    karodzins("chkAgents", m_f.chkAgents);
    karodzins("chkSoferi", m_f.chkSoferi);
    karodzins("chkVisasNodGrupas", m_f.chkVisasNodGrupas);
    karodzins("chkWebPasutijumi", m_f.chkWebPasutijumi);
    karodzins("chkPrepAgents", m_f.chkPrepAgents);
    karodzins("chkBezSanRekiniem", m_f.chkBezSanRekiniem);
    karodzins("chkBezIzrakstRekini", m_f.chkBezIzrakstRekini);
    for (size_t i = 0; i < m_f.Statusi.size(); ++i)
        karodzins(QStringLiteral("Statuss%1").arg(i).toLatin1().constData(), m_f.Statusi[i]);
}

void TPasutijumiFiltrs::rakstitRegistru() const {
    reg::RegKey k;
    if (!k.openKey(pfKey, true)) return;
    k.writeDate(QStringLiteral("DatumsNo"), m_f.DatumsNo);
    k.writeDate(QStringLiteral("DatumsLidz"), m_f.DatumsLidz);
    k.writeDate(QStringLiteral("TerminsNo"), m_f.TerminsNo);
    k.writeDate(QStringLiteral("TerminsLidz"), m_f.TerminsLidz);
    k.writeString(QStringLiteral("NrPavadz"), m_f.NrPavadz);
    k.writeString(QStringLiteral("Grupa"), m_f.Grupa);
    const std::pair<const char*, int> skaitli[] = {{"Klients", m_f.Klients},
                                                   {"OtrsKlients", m_f.OtrsKlients},
                                                   {"Nodala", m_f.Nodala},
                                                   {"Agents", m_f.Agents},
                                                   {"Masina", m_f.Masina},
                                                   {"ApstiprNeapstipr", m_f.ApstiprNeapstipr},
                                                   {"rdElExpFlag", m_f.rdElExpFlag},
                                                   {"rdbApmaksa", m_f.rdbApmaksa},
                                                   {"rdPasutVeids", m_f.rdPasutVeids},
                                                   {"rdTranspApr", m_f.rdTranspApr}};
    for (const auto& [v, n] : skaitli)
        k.writeInteger(QString::fromLatin1(v), n);
    const std::pair<const char*, bool> karodzini[] = {{"chkPasTerm", m_f.chkPasTerm},
                                                      {"CheckKlienti", m_f.CheckKlienti},
                                                      {"chkOtrsKlients", m_f.chkOtrsKlients},
                                                      {"CheckDepart", m_f.CheckDepart},
                                                      {"chkAgents", m_f.chkAgents},
                                                      {"chkSoferi", m_f.chkSoferi},
                                                      {"chkVisasNodGrupas", m_f.chkVisasNodGrupas},
                                                      {"chkWebPasutijumi", m_f.chkWebPasutijumi},
                                                      {"chkPrepAgents", m_f.chkPrepAgents},
                                                      {"chkBezSanRekiniem", m_f.chkBezSanRekiniem},
                                                      {"chkBezIzrakstRekini", m_f.chkBezIzrakstRekini}};
    for (const auto& [v, b] : karodzini)
        k.writeBool(QString::fromLatin1(v), b);
    for (size_t i = 0; i < m_f.Statusi.size(); ++i)
        k.writeBool(QStringLiteral("Statuss%1").arg(i), m_f.Statusi[i]);
}
