// The goods card on the goods window: new, copy, opening for editing, preparation and save.
#include "Klasifikatori/preces/PrecesForm.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/numbering/Saraksti.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Tree.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

db::Connection& kartesDb() {
    if (!MainFormDati || !MainFormDati->ZOVADE_DB)
        throw core::Error(QStringLiteral("Datu bāze nav pieslēgta"));
    return *MainFormDati->ZOVADE_DB;
}

bool irSkaitluKolonna(const QString& k) {
    return k.startsWith(QLatin1String("PARDCENA")) || k.startsWith(QLatin1String("NEWIEPCENA")) ||
           k == QLatin1String("NODOKLIS") || k == QLatin1String("MINCENA") || k == QLatin1String("DERDIENAS");
}

QString kartesKluda(const std::exception& e) {
    if (const auto* k = dynamic_cast<const core::Error*>(&e)) return k->message();
    return QString::fromUtf8(e.what());
}

// The description of a goods column in the report builder's dictionary; empty when unreachable.
QString vardnicasApraksts(const QString& kolonna) {
    try {
        return db::scalar<QString>(
            MainFormDati->dbVidevuDodu(),
            QStringLiteral("SELECT FIRST 1 FIELD_DESC FROM D_KLPREC WHERE FIELD_NAME = :N"),
            {{"N", QStringLiteral("N_KLPREC.") + kolonna}});
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

void Tn_klprec::veidotKarti() {
    LaukaApraksts = vardnicasApraksts;
    const auto lauks = [this](QWidget* w, const char* kol) {
        auto* e = new QLineEdit(w);
        e->setObjectName(QLatin1String(kol));
        KartesLauki.insert(QLatin1String(kol), e);
        return e;
    };
    const auto pazime = [this](QWidget* w, const char* kol, const QString& teksts) {
        auto* b = new QCheckBox(teksts, w);
        b->setObjectName(QLatin1String(kol));
        KartesPazimes.insert(QLatin1String(kol), b);
        return b;
    };
    auto* dl = new QVBoxLayout(tabDati);
    auto* forma = new QFormLayout;
    dl->addLayout(forma);
    forma->addRow(QStringLiteral("Nosaukums"), lauks(tabDati, "GNOS"));
    forma->addRow(QStringLiteral("Artikuls"), lauks(tabDati, "ARTIKULS"));
    for (int i = 2; i <= 7; ++i) {
        const QByteArray kol = "ARTIKULS" + QByteArray::number(i);
        forma->addRow(QStringLiteral("%1. artikuls").arg(i), lauks(tabDati, kol.constData()));
    }
    forma->addRow(QStringLiteral("Papildartikuli"), lauks(tabDati, "ARTIKULI_N"));
    cmbGrupa = new QComboBox(tabDati);
    cmbGrupa->setObjectName(QStringLiteral("ISPRGRUPA"));
    forma->addRow(QStringLiteral("Grupa"), cmbGrupa);
    MERVIENIBA = new QComboBox(tabDati);
    MERVIENIBA->setObjectName(QStringLiteral("MERVIENIBA"));
    MERVIENIBA->setEditable(true);
    forma->addRow(QStringLiteral("Mērvienība"), MERVIENIBA);
    forma->addRow(QStringLiteral("PVN %"), lauks(tabDati, "NODOKLIS"));
    forma->addRow(QStringLiteral("Min. cena"), lauks(tabDati, "MINCENA"));
    forma->addRow(QStringLiteral("Derīguma dienas"), lauks(tabDati, "DERDIENAS"));
    dtDatumsLidz = new QDateEdit(tabDati);
    dtDatumsLidz->setObjectName(QStringLiteral("dtDatumsLidz"));
    dtDatumsLidz->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    forma->addRow(QStringLiteral("Līdz :"), dtDatumsLidz);
    auto* pazimes = new QHBoxLayout;
    pazimes->addWidget(pazime(tabDati, "GABALPRECE", QStringLiteral("Gabalprece")));
    pazimes->addWidget(pazime(tabDati, "EXPSVARI", QStringLiteral("Eksports uz svariem")));
    pazimes->addWidget(pazime(tabDati, "EXPSVARI2", QStringLiteral("Eksports uz kases svariem")));
    pazimes->addWidget(pazime(tabDati, "NEAKTIVA", QStringLiteral("Neaktīva")));
    pazimes->addWidget(pazime(tabDati, "WEB_NESUTIT", QStringLiteral("Nesūtīt uz WEB")));
    dl->addLayout(pazimes);
    btSaveDati = new QPushButton(QStringLiteral("&Saglabāt"), tabDati);
    btSaveDati->setObjectName(QStringLiteral("btSaveDati"));
    btSaveDati->setAutoDefault(false);
    dl->addWidget(btSaveDati);
    dl->addStretch(1);

    auto* cl = new QVBoxLayout(tabCenas);
    auto* cenas = new QGridLayout;
    cl->addLayout(cenas);
    cenas->addWidget(new QLabel(QStringLiteral("Pārd. cena ar PVN"), tabCenas), 0, 1);
    cenas->addWidget(new QLabel(QStringLiteral("Pārd. c. bez PVN"), tabCenas), 0, 2);
    for (int n = 1; n <= 16; ++n) {
        btCenaNos[n] = new QPushButton(QStringLiteral("%1. cena").arg(n), tabCenas);
        btCenaNos[n]->setObjectName(QStringLiteral("bt%1CenaNos").arg(n));
        btCenaNos[n]->setAutoDefault(false);
        // the price data dialog comes with the price window
        btCenaNos[n]->setEnabled(false);
        cenas->addWidget(btCenaNos[n], n, 0);
        const QByteArray kol = "PARDCENA" + QByteArray::number(n);
        cenas->addWidget(lauks(tabCenas, kol.constData()), n, 1);
        shPardBEZ[n] = new QLabel(tabCenas);
        shPardBEZ[n]->setObjectName(QStringLiteral("shPard%1BEZ").arg(n));
        cenas->addWidget(shPardBEZ[n], n, 2);
    }
    grpNewiepCenas = new QGroupBox(QStringLiteral("Jaunās iep.cenas bez PVN"), tabCenas);
    grpNewiepCenas->setObjectName(QStringLiteral("grpNewiepCenas"));
    auto* il = new QHBoxLayout(grpNewiepCenas);
    il->addWidget(lauks(grpNewiepCenas, "NEWIEPCENA"));
    il->addWidget(lauks(grpNewiepCenas, "NEWIEPCENA2"));
    cl->addWidget(grpNewiepCenas);
    btSaveCenas = new QPushButton(QStringLiteral("&Saglabāt"), tabCenas);
    btSaveCenas->setObjectName(QStringLiteral("btSaveCenas"));
    btSaveCenas->setAutoDefault(false);
    cl->addWidget(btSaveCenas);
    auto* vestures = new QTabWidget(tabCenas);
    vestures->setObjectName(QStringLiteral("lapVestures"));
    const auto vesture = [&](ui::Grid*& g, const char* vards, const QString& virsraksts,
                             std::vector<ui::ColumnSpec> kol) {
        g = new ui::Grid(vestures, QLatin1String(vards));
        g->setColumns(std::move(kol));
        vestures->addTab(g, virsraksts);
    };
    vesture(grdIepCenas, "grdIepCenas", QStringLiteral("Saņemšanas pavadzīmes"),
            {{"DAT_SANEM", "Datums"},
             {"ShCenaBezPVN", "Cena bez PVN"},
             {"ShCenaArPVN", "Cena ar PVN"},
             {"KLIENTS", "Piegādātājs"},
             {"NR_PAVADZ", "Pavadz. Nr."},
             {"NODALA", "Nodaļa"},
             {"DAUDZUMS", "Daudzums"}});
    vesture(grdAkcijas, "grdAkcijas", QStringLiteral("Akcijas"),
            {{"AKCIJA_NO", "No"},
             {"AKCIJA_LIDZ", "Līdz"},
             {"CENA_NO", "Vecā cena"},
             {"CENA_UZ", "Akcijas cena"},
             {"KADA_CENA", "Cena Nr."},
             {"NR_PAVADZ", "Akta Nr."},
             {"NODALA", "Nodaļa"}});
    vesture(grdIzrPavadzimes, "grdIzrPavadzimes", QStringLiteral("Izrakstīšanas pavadzīmes"),
            {{"DATUMS", "Datums"},
             {"CENABEZPVN", "Cena bez PVN"},
             {"CENAARPVN", "Cena ar PVN"},
             {"KLIENTS", "Pircējs"},
             {"NR_PAVADZ", "Pavadz. Nr."},
             {"NODALA", "Nodaļa"},
             {"DAUDZUMS", "Daudzums"}});
    cl->addWidget(vestures, 1);

    for (QPushButton* b : {btSaveDati, btSaveCenas})
        connect(b, &QPushButton::clicked, this, [this] { btSaveDatiClick(); });
    connect(btNewN_KLPREC, &QPushButton::clicked, this, [this] { btNewN_KLPRECClick(); });
    connect(Jauns2, &QAction::triggered, this, [this] { btNewN_KLPRECClick(); });
    connect(btKopetJaunam, &QPushButton::clicked, this, [this] { btKopetJaunamClick(); });
    connect(Kop1, &QAction::triggered, this, [this] { btKopetJaunamClick(); });
    connect(Lappuses, &QTabWidget::currentChanged, this, [this](int i) {
        QWidget* w = Lappuses->widget(i);
        if (w == tabDati || w == tabCenas) SagatavotZovadeKarti();
    });
    // the net prices follow what is typed
    for (int n = 1; n <= 16; ++n)
        connect(KartesLauki.value(QStringLiteral("PARDCENA%1").arg(n)), &QLineEdit::textEdited, this,
                [this, n] {
                    const auto cena =
                        core::parseNumber(KartesLauki.value(QStringLiteral("PARDCENA%1").arg(n))->text());
                    const auto pvn = core::parseNumber(KartesLauki.value(QStringLiteral("NODOKLIS"))->text());
                    shPardBEZ[n]->setText(cena ? CenaBezPvnTeksts(*cena, pvn ? db::Value(*pvn) : db::Value())
                                               : QString());
                });
}

void Tn_klprec::karteUzLaukiem() {
    for (auto i = KartesLauki.cbegin(); i != KartesLauki.cend(); ++i) {
        const db::Value v = Karte.v(i.key());
        i.value()->setText(v.isNull()                  ? QString()
                           : irSkaitluKolonna(i.key()) ? core::shortestText(v.toDouble())
                                                       : v.toString());
    }
    for (auto i = KartesPazimes.cbegin(); i != KartesPazimes.cend(); ++i)
        i.value()->setChecked(Karte.t(i.key()) == QLatin1String("T"));
    const int g = cmbGrupa->findData(Karte.v(QStringLiteral("ISPRGRUPA")).toInt64());
    cmbGrupa->setCurrentIndex(g);
    MERVIENIBA->setCurrentText(Karte.t(QStringLiteral("MERVIENIBA")));
}

void Tn_klprec::laukiUzKarti() {
    for (auto i = KartesLauki.cbegin(); i != KartesLauki.cend(); ++i) {
        const QString t = i.value()->text().trimmed();
        if (!irSkaitluKolonna(i.key())) {
            // an untouched empty column stays as stored (NULL or empty)
            if (!(t.isEmpty() && Karte.t(i.key()).isEmpty())) Karte.set(i.key(), i.value()->text());
            continue;
        }
        if (t.isEmpty()) {
            Karte.set(i.key(), db::Value());
            continue;
        }
        const auto x = core::parseNumber(t);
        if (!x)
            throw core::Error(
                QStringLiteral("Laukā \"%1\" jābūt skaitlim, nevis \"%2\" !!!").arg(i.key(), t));
        Karte.set(i.key(), *x);
    }
    for (auto i = KartesPazimes.cbegin(); i != KartesPazimes.cend(); ++i)
        if (i.value()->isChecked() || !Karte.v(i.key()).isNull())
            Karte.set(i.key(), i.value()->isChecked() ? QStringLiteral("T") : QStringLiteral("F"));
    Karte.set(QStringLiteral("ISPRGRUPA"),
              cmbGrupa->currentIndex() >= 0 ? cmbGrupa->currentData().toLongLong() : 0);
    Karte.set(QStringLiteral("MERVIENIBA"), MERVIENIBA->currentText().trimmed());
}

void Tn_klprec::raditKarti() {
    karteUzLaukiem();
    KartesPazimes.value(QStringLiteral("WEB_NESUTIT"))->setEnabled(!MainFormDati->UZWWWNESUTIT);
    const bool saglabat = TiesLabotZovade || (TiesJaunaPrece && Karte.jauna);
    btSaveDati->setEnabled(saglabat);
    btSaveCenas->setEnabled(saglabat);
}

void Tn_klprec::btNewN_KLPRECClick() {
    try {
        db::Connection& c = kartesDb();
        Karte = JaunaPrecesKarte(c, GrupasAtslega(), MainFormDati->DEF_PVN, PedejaMervieniba,
                                 MainFormDati->UZWWWNESUTIT);
        if (!NakamaisArtikuls.isEmpty()) Karte.set(QStringLiteral("ARTIKULS"), NakamaisArtikuls);
        if (!NakamaisArtikuls2.isEmpty()) Karte.set(QStringLiteral("ARTIKULS2"), NakamaisArtikuls2);
        if (!NakamaisNosaukums.isEmpty()) Karte.set(QStringLiteral("GNOS"), NakamaisNosaukums);
        NakamaisArtikuls.clear();
        NakamaisArtikuls2.clear();
        NakamaisNosaukums.clear();
        KarteAtverta = true;
        SakotnejaGrupa = GrupasAtslega();
        raditKarti();
        Lappuses->setCurrentWidget(tabDati);
    } catch (const std::exception& e) {
        MyErrorHandle(QStringLiteral("btNewN_KLPRECClick"), kartesKluda(e));
    }
}

void Tn_klprec::btKopetJaunamClick() {
    db::DataSet& ds = dati.SqlBrowN_KLPREC;
    if (!ds.active() || ds.isEmpty()) return;
    try {
        Karte = KopetPrecesKarti(kartesDb(), ds.field(u"ISN").asInt64(), GrupasAtslega(),
                                 MainFormDati->LietotajaVards);
        if (!NakamaisArtikuls.isEmpty()) Karte.set(QStringLiteral("ARTIKULS"), NakamaisArtikuls);
        NakamaisArtikuls.clear();
        if (MainFormDati->UZWWWNESUTIT) Karte.set(QStringLiteral("WEB_NESUTIT"), QStringLiteral("T"));
        KarteAtverta = true;
        SakotnejaGrupa = GrupasAtslega();
        raditKarti();
        Lappuses->setCurrentWidget(tabDati);
    } catch (const std::exception& e) {
        MyErrorHandle(QStringLiteral("btKopetJaunamClick"), kartesKluda(e));
    }
}

bool Tn_klprec::AtvertPreciLabosanai() {
    db::DataSet& ds = dati.SqlBrowN_KLPREC;
    const qint64 tekosa = ds.active() && !ds.isEmpty() ? ds.field(u"ISN").asInt64() : 0;
    // showing a card tab never drops a new unsaved row or the edits of the current one
    if (KarteAtverta && (Karte.jauna || Karte.isn() == tekosa)) return false;
    KarteAtverta = false;
    if (!tekosa) return false;
    Karte = AtvertPrecesKarti(kartesDb(), tekosa);
    KarteAtverta = true;
    SakotnejaGrupa = Karte.v(QStringLiteral("ISPRGRUPA")).toInt64();
    return true;
}

void Tn_klprec::atvertVesturi(db::DataSet& ds, CenuVesture v) {
    const CenuVesturesVaicajums q = CenuVesturesSql(v, Karte.isn(), MainFormDati->LietotajaNodalas);
    ds.close();
    ds.setConnection(kartesDb());
    ds.setSelectSql(q.sql);
    ds.clearParams();
    for (const auto& [n, val] : q.params.items())
        ds.setParam(n, val);
    ds.open();
}

void Tn_klprec::SagatavotZovadeKarti() {
    try {
        db::Connection& c = kartesDb();
        if (cmbGrupa->count() == 0) {
            db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM N_PRGRUP ORDER BY GNOS"));
            for (q.open(); !q.eof(); q.next())
                cmbGrupa->addItem(q.field(1).asString(), q.field(0).asInt64());
        }
        if (MERVIENIBA->count() == 0 || MERVIENIBA->itemText(0).isEmpty()) {
            QStringList m;
            MervienibuSaraksts(&m);
            MERVIENIBA->clear();
            MERVIENIBA->addItems(m);
        }
        if (!AtvertPreciLabosanai()) return;
        raditKarti();
        dtDatumsLidz->setDate(
            DerigumaDatums(Karte.v(QStringLiteral("DERDIENAS")).toInt(), QDate::currentDate()));
        KartesLauki.value(QStringLiteral("MINCENA"))->setEnabled(Karte.jauna || !TiesMinCenaAizliegta);
        const bool slepenas = IepCenasSlepenas(MainFormDati->NERADITIEPCENU, MainFormDati->NERIEPCENUIEZIM,
                                               Karte.t(QStringLiteral("NERIEPCENUUSER")));
        grpNewiepCenas->setVisible(!slepenas);
        for (int n = 1; n <= 16; ++n) {
            const QString kol = QStringLiteral("PARDCENA%1").arg(n);
            shPardBEZ[n]->setText(CenaBezPvnTeksts(Karte.v(kol), Karte.v(QStringLiteral("NODOKLIS"))));
            const bool aizliegta = IrCenaAizliegta(MainFormDati->AizliegtasCenas, n);
            KartesLauki.value(kol)->setVisible(!aizliegta);
            shPardBEZ[n]->setVisible(!aizliegta);
            btCenaNos[n]->setVisible(!aizliegta);
        }
        KartesLauki.value(QStringLiteral("NEWIEPCENA"))
            ->setEnabled(!IrIepCenuAkcija(c, Karte.isn(), QDate::currentDate()));
        if (!Karte.jauna) {
            IepCenuSaraksts.close();
            if (IepCenuSaraksts.fieldIndex(u"ShCenaArPVN") < 0 && !m_iepCenuTekstiIr) {
                IepCenuSaraksts.addCalcField(QStringLiteral("ShCenaArPVN"), db::FieldType::Text, 15);
                IepCenuSaraksts.addCalcField(QStringLiteral("ShCenaBezPVN"), db::FieldType::Text, 15);
                m_iepCenuTekstiIr = true;
            }
            IepCenuSaraksts.onCalcFields = [slepenas](db::DataSet& ds) {
                for (const auto& [no, uz] :
                     {std::pair{u"CENAARPVN", u"ShCenaArPVN"}, {u"CENABEZPVN", u"ShCenaBezPVN"}})
                    ds.field(uz).setValue(slepenas ? QStringLiteral("XXXXX.XX")
                                                   : core::formatFloat(u"0.00000", ds.field(no).asDouble()));
            };
            atvertVesturi(IepCenuSaraksts, CenuVesture::Sanemsana);
            atvertVesturi(AkcijuSaraksts, CenuVesture::Akcijas);
            atvertVesturi(qIzrPavadzimes, CenuVesture::Izrakstisana);
            grdIepCenas->bind(IepCenuSaraksts);
            grdAkcijas->bind(AkcijuSaraksts);
            grdIzrPavadzimes->bind(qIzrPavadzimes);
        }
    } catch (const std::exception& e) {
        MyErrorHandle(QStringLiteral("SagatavotZovadeKarti"), kartesKluda(e));
    }
}

int Tn_klprec::SaveInN_KLPREC() {
    db::Connection& c = kartesDb();
    laukiUzKarti();
    PrecesSaglabasana s;
    s.lietotajs = MainFormDati->LietotajaVards;
    s.parbGabalprece = MainFormDati->PARBGABALPRECE;
    s.nedzestArtikulus = MainFormDati->NEDZESTARTIKULUS;
    s.nemainitAkcijuCenu = MainFormDati->NEMAINITAKCIJUCENU;
    reg::RegKey r;
    s.visuPrecuGrupu = r.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\n_klientEdit"), false) &&
                       r.valueExists(QStringLiteral("VisuPrecuGrupu")) &&
                       r.readBool(QStringLiteral("VisuPrecuGrupu"));
    s.zina = [](const QString& t) { ui::msg().show(t); };
    s.jautat = [](const QString& t) {
        return ui::msg().ask(t, QString(), ui::Yes | ui::No, ui::No) == ui::Yes;
    };
    s.laukaApraksts = LaukaApraksts;
    if (::SaveInN_KLPREC(c, Karte, s) != 1) return -1;
    const qint64 isn = Karte.isn();
    const bool tajaPasaGrupa = Karte.v(QStringLiteral("ISPRGRUPA")).toInt64() == SakotnejaGrupa;
    KarteAtverta = false;
    AtjaunotPrecuSarakstu();
    if (tajaPasaGrupa) dati.SqlBrowN_KLPREC.locate(u"ISN", isn);
    btSaveDati->setEnabled(false);
    btSaveCenas->setEnabled(false);
    Lappuses->setCurrentWidget(tabSaraksts);
    return 1;
}

void Tn_klprec::btSaveDatiClick() {
    if (!KarteAtverta) return;
    try {
        PedejaMervieniba = MERVIENIBA->currentText().trimmed();
        if (SaveInN_KLPREC() == 1) grdN_KLPREC->setFocus();
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    } catch (const std::exception& e) {
        MyErrorHandle(QStringLiteral("btSaveDatiClick"), kartesKluda(e));
    }
}
