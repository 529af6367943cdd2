#include "Klasifikatori/nodalas/N_departEditForm.h"
#include "Klasifikatori/nodalas/NodaluIzveide3DForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/numbering/Saraksti.h"
#include "platform/db/Query.h"
#include "platform/ui/Messages.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

enum class DepLauks { Teksts, Skaitlis, Datums, ChkTF, Chk10, Memo, Lasams };

struct DepKolonna {
    const char* kolonna;
    const char* virsraksts;
    DepLauks veids;
};

// the card's plain fields in the order shown; the lists, groups and 3D fields are built apart
const DepKolonna depKolonnas[] = {
    {"GNOS", "Nosaukums", DepLauks::Teksts},
    {"ISN", "Iekšējais Nr", DepLauks::Lasams},
    {"IEVDAT", "Izveidošanas datums :", DepLauks::Lasams},
    {"KODS", "Kods (kases tīkla adrese)", DepLauks::Teksts},
    {"KARTIBA", "Nodaļu kārtības indekss :", DepLauks::Skaitlis},
    {"ADRESE", "Juridiskā adrese", DepLauks::Teksts},
    {"TIRDZNADR", "Tirdzn. vietas adrese", DepLauks::Teksts},
    {"NODOKLA_NR", "Nodokļu maksātāja kods", DepLauks::Teksts},
    {"REGNR", "Reģistrācijas Nr.", DepLauks::Teksts},
    {"LICENCE", "Licences numurs", DepLauks::Teksts},
    {"LICENZE_LIDZ", "līdz :", DepLauks::Datums},
    {"LICENCE_BEZALK", "Lic.kafijai un bezalkoh.", DepLauks::Teksts},
    {"BANKNOS", "1. Bankas nosaukums :", DepLauks::Teksts},
    {"BANKKODS", "1. Bankas kods :", DepLauks::Teksts},
    {"BANKKONTS", "1. Norēķina konts :", DepLauks::Teksts},
    {"BANKNOS2", "2. Bankas nosaukums :", DepLauks::Teksts},
    {"BANKKODS2", "2. Bankas kods :", DepLauks::Teksts},
    {"BANKKONTS2", "2. Norēķina konts :", DepLauks::Teksts},
    {"BANKNOS3", "3. Bankas nosaukums :", DepLauks::Teksts},
    {"BANKKODS3", "3. Bankas kods :", DepLauks::Teksts},
    {"BANKKONTS3", "3. Norēķina konts :", DepLauks::Teksts},
    {"PARVPZNR", "Pārv. P/Z  Nr.", DepLauks::Teksts},
    {"SANPZ_INTERNR", "Saņemšanas P/Z iekšējais nr", DepLauks::Teksts},
    {"OUTPZNR_1", "Izrakst. P/Z  1. Nr.", DepLauks::Teksts},
    {"OUTPZSERIJA_1", "1. Sērija", DepLauks::Teksts},
    {"OUTPZNR_2", "2. Nr.", DepLauks::Teksts},
    {"OUTPZSERIJA_2", "2. Sērija", DepLauks::Teksts},
    {"PASUTPZNR_1", "Pasūtījuma  1. Nr.", DepLauks::Teksts},
    {"PASUTPZSERIJA_1", "1. Sērija ", DepLauks::Teksts},
    {"PASUTPZNR_2", "Pasūtījuma  2. Nr.", DepLauks::Teksts},
    {"PASUTPZSERIJA_2", "2. Sērija ", DepLauks::Teksts},
    {"CENKODS", "Pārdošanas cenas Nr.", DepLauks::Skaitlis},
    {"CENNRREGFLAG", "Saņemšanā piedāvāt iestādīto cenu", DepLauks::ChkTF},
    {"TAKENEWIEPCENA2", "Saņemšanā ņemt 2. jauno iepirkuma cenu", DepLauks::Chk10},
    {"NEPARCENOT", "Šai nodaļai neveidot automātisko pārcenošanas aktu", DepLauks::ChkTF},
    {"IEPCENANRPRECKLAS", "Iepirkuma cenas Nr.", DepLauks::Skaitlis},
    {"DEFATLNR", "Def.atlikuma Nr (1,2,N,tukš)", DepLauks::Teksts},
    {"KASE_DIR", "Kases aparāta katalogs :", DepLauks::Teksts},
    {"IZRKOMENTARS", "Komentārs pavadzīmē", DepLauks::Teksts},
    {"PRECNOSGAR", "Zovade nosauk.garums", DepLauks::Skaitlis},
    {"SORTIMENTS", "Nodaļa piedalās sortimenta veidošanā", DepLauks::ChkTF},
    {"GALV_NODALA", "Galvenā nodaļa (pasūtījumu grafikam)", DepLauks::ChkTF},
    {"BAZE_FLAG", "Nodaļa ir bāze", DepLauks::ChkTF},
    {"PVN_REVERSS", "Reversais PVN", DepLauks::ChkTF},
    {"NIELSEN_NESUTIT", "Nesūtīt uz Nielsen ", DepLauks::Chk10},
    {"TELEMAA_KODS", "Telemaa kods", DepLauks::Teksts},
    {"EDISOFT_KODS", "Edisoft kods", DepLauks::Teksts},
    {"DRAVEX_KODS", "DRAVEX kods", DepLauks::Teksts},
    {"E_SHOP_KODS", "e-SHOP kods", DepLauks::Teksts},
    {"EQUINOX_KODS", "Equinox kods", DepLauks::Teksts},
    {"HORIZON_ID", "Horizon kods", DepLauks::Teksts},
    {"WEB_ZONE_ID", "WWW Zonu indeksi", DepLauks::Memo},
};

const DepKolonna dep3DKolonnas[] = {
    {"RINDA", "Rinda", DepLauks::Teksts},
    {"SEKCIJA", "Sekcija", DepLauks::Teksts},
    {"STAVS", "Stāvs", DepLauks::Teksts},
    {"ATTALUMS", "Attālums līdz pakošanai", DepLauks::Skaitlis},
    {"VIETU_SKAITS", "Vietu skaits šūnā", DepLauks::Skaitlis},
    {"TIPS", "Tips", DepLauks::Teksts},
};

QWidget* depLauks(QWidget* vecaks, const DepKolonna& k) {
    QWidget* w = nullptr;
    if (k.veids == DepLauks::ChkTF || k.veids == DepLauks::Chk10)
        w = new QCheckBox(QString::fromUtf8(k.virsraksts), vecaks);
    else if (k.veids == DepLauks::Memo)
        w = new QPlainTextEdit(vecaks);
    else {
        auto* e = new QLineEdit(vecaks);
        e->setReadOnly(k.veids == DepLauks::Lasams);
        w = e;
    }
    w->setObjectName(QLatin1String(k.kolonna));
    w->setProperty("depVeids", int(k.veids));
    return w;
}

void depRadit(QWidget* w, const db::Value& v) {
    const auto veids = DepLauks(w->property("depVeids").toInt());
    if (auto* c = qobject_cast<QCheckBox*>(w))
        c->setChecked(veids == DepLauks::Chk10 ? v.toInt64() == 1 : v.toString() == QLatin1String("T"));
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setPlainText(v.toString());
    else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (v.isNull())
            e->clear();
        else if (v.isDateTime())
            e->setText(v.toDateTime().toString(QStringLiteral("dd.MM.yyyy")));
        else
            e->setText(v.toString());
    }
}

db::Value depVertiba(const QWidget* w) {
    const auto veids = DepLauks(w->property("depVeids").toInt());
    if (auto* c = qobject_cast<const QCheckBox*>(w)) {
        if (veids == DepLauks::Chk10) return c->isChecked() ? 1 : 0;
        return c->isChecked() ? QStringLiteral("T") : QStringLiteral("F");
    }
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) return m->toPlainText();
    const QString t = static_cast<const QLineEdit*>(w)->text();
    if (veids == DepLauks::Skaitlis) {
        if (t.trimmed().isEmpty()) return db::Value();
        bool ok = false;
        const double d = t.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        return ok ? db::Value(d) : db::Value(t);
    }
    if (veids == DepLauks::Datums) {
        const QDate d = QDate::fromString(t.trimmed(), QStringLiteral("dd.MM.yyyy"));
        return d.isValid() ? db::Value(d) : db::Value();
    }
    return t;
}

} // namespace

Tn_departEdit::Tn_departEdit(QWidget* owner) : ui::Form(owner, QStringLiteral("n_departEdit")) {
    setWindowTitle(QStringLiteral("Nodaļas / Noliktavas dati"));
    auto* galvenais = new QVBoxLayout(this);
    auto* ritinat = new QScrollArea(this);
    ritinat->setWidgetResizable(true);
    auto* saturs = new QWidget(ritinat);
    auto* forma = new QFormLayout(saturs);
    for (const DepKolonna& k : depKolonnas) {
        QWidget* w = depLauks(saturs, k);
        Lauki.insert(QLatin1String(k.kolonna), w);
        if (qobject_cast<QCheckBox*>(w))
            forma->addRow(w);
        else
            forma->addRow(QString::fromUtf8(k.virsraksts), w);
    }
    KASESAPAR = new QComboBox(saturs);
    KASESAPAR->setObjectName(QStringLiteral("KASESAPAR"));
    forma->addRow(QStringLiteral("Kases aparāts"), KASESAPAR);
    ISMASINA = new QComboBox(saturs);
    ISMASINA->setObjectName(QStringLiteral("ISMASINA"));
    forma->addRow(QStringLiteral("Mašīna/Šoferis"), ISMASINA);

    Grupa3D = new QGroupBox(QStringLiteral("3 D noliktavas parametri"), saturs);
    auto* f3 = new QFormLayout(Grupa3D);
    FLAG_3D = new QCheckBox(QStringLiteral("Ierakts ir 3 d noliktavas vieta"), Grupa3D);
    FLAG_3D->setObjectName(QStringLiteral("FLAG_3D"));
    FLAG_3D->setProperty("depVeids", int(DepLauks::ChkTF));
    Lauki.insert(QStringLiteral("FLAG_3D"), FLAG_3D);
    f3->addRow(FLAG_3D);
    connect(FLAG_3D, &QCheckBox::toggled, this, [this] { Ieslegt3DLaukus(); });
    for (const DepKolonna& k : dep3DKolonnas) {
        QWidget* w = depLauks(Grupa3D, k);
        Lauki.insert(QLatin1String(k.kolonna), w);
        f3->addRow(QString::fromUtf8(k.virsraksts), w);
    }
    btVeidot3D = new QPushButton(QStringLiteral("Veidot 3D vietas autmātiski"), Grupa3D);
    btVeidot3D->setObjectName(QStringLiteral("btVeidot3D"));
    connect(btVeidot3D, &QPushButton::clicked, this, [this] { btVeidot3DClick(); });
    f3->addRow(btVeidot3D);
    forma->addRow(Grupa3D);

    auto* grupas = new QGroupBox(QStringLiteral("Nodaļu grupas"), saturs);
    auto* fg = new QVBoxLayout(grupas);
    NodaluGrupas = new QListWidget(grupas);
    NodaluGrupas->setObjectName(QStringLiteral("NodaluGrupas"));
    fg->addWidget(NodaluGrupas);
    edJaunaGrupa = new QLineEdit(grupas);
    edJaunaGrupa->setObjectName(QStringLiteral("edJaunaGrupa"));
    fg->addWidget(edJaunaGrupa);
    btNewNodaluGrupa = new QPushButton(QStringLiteral("Jauna nodaļu grupa"), grupas);
    btNewNodaluGrupa->setObjectName(QStringLiteral("btNewNodaluGrupa"));
    connect(btNewNodaluGrupa, &QPushButton::clicked, this, [this] { btNewNodaluGrupaClick(); });
    fg->addWidget(btNewNodaluGrupa);
    forma->addRow(grupas);

    ritinat->setWidget(saturs);
    galvenais->addWidget(ritinat);
    auto* pogas = new QHBoxLayout;
    Saglabat = new QPushButton(QStringLiteral("&Saglabāt"), this);
    Saglabat->setObjectName(QStringLiteral("SaglabatN_PRGRUP"));
    connect(Saglabat, &QPushButton::clicked, this, [this] { SaglabatN_PRGRUPClick(); });
    Atlikt = new QPushButton(QStringLiteral("Ai&zvērt"), this);
    Atlikt->setObjectName(QStringLiteral("Atlikt"));
    connect(Atlikt, &QPushButton::clicked, this, [this] { reject(); });
    pogas->addStretch();
    pogas->addWidget(Saglabat);
    pogas->addWidget(Atlikt);
    galvenais->addLayout(pogas);
    Lauki.value(QStringLiteral("KODS"))
        ->setToolTip(QStringLiteral("Kases tīkla adrese (piem.1234 - 1, 2, 3 u.t.t. kase)"));
    Lauki.value(QStringLiteral("DEFATLNR"))
        ->setToolTip(QStringLiteral("N - neveidot pārcenošanu pie preču saraksta"));
    if (MainFormDati && MainFormDati->ZOVADE_DB) TranslateForm(this);
}

void Tn_departEdit::created() {
    KASESAPAR->addItems(KasesAparatuSaraksts());
    if (MainFormDati) ui::setFontSize(this, MainFormDati->FontaIzmers);
}

void Tn_departEdit::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    FormShow();
}

void Tn_departEdit::FormShow() {
    ensureCreated();
    db::Connection& c = *MainFormDati->ZOVADE_DB;
    ISMASINA->clear();
    ISMASINA->addItem(QString(), 0);
    {
        db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM N_MASINA ORDER BY GNOS"));
        q.open();
        for (; !q.eof(); q.next())
            ISMASINA->addItem(q.field(1).asString(), q.field(0).asInt64());
    }
    m_rinda = NodalasISN != 0 ? NodalasRindaNolasit(c, NodalasISN) : NodalasRinda();
    for (auto it = Lauki.cbegin(); it != Lauki.cend(); ++it)
        depRadit(it.value(), m_rinda.value(it.key()));
    ISMASINA->setCurrentIndex(std::max(0, ISMASINA->findData(m_rinda.value("ISMASINA").toInt64())));
    NodaluGrupas->clear();
    const QString grupa = m_rinda.value("GRUPA").toString();
    for (const QString& n : ::NodaluGrupas(c)) {
        auto* i = new QListWidgetItem(n, NodaluGrupas);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(NodalaIrGrupa(grupa, n) ? Qt::Checked : Qt::Unchecked);
    }
    KASESAPAR->setCurrentIndex(m_rinda.contains("KASESAPAR") && !m_rinda.value("KASESAPAR").isNull()
                                   ? m_rinda.value("KASESAPAR").toInt()
                                   : -1);
    QWidget* nos = Lauki.value(QStringLiteral("GNOS"));
    nos->setFocus();
    nos->setStyleSheet(QStringLiteral("background-color: %1").arg(MainFormDati->ObligatoLaukuKrasa.name()));
    Ieslegt3DLaukus();
}

void Tn_departEdit::Ieslegt3DLaukus() {
    for (const DepKolonna& k : dep3DKolonnas)
        Lauki.value(QLatin1String(k.kolonna))->setEnabled(FLAG_3D->isChecked());
    btVeidot3D->setEnabled(FLAG_3D->isChecked());
}

void Tn_departEdit::btVeidot3DClick() {
    TNodaluIzveide3D* d = CreateNodaluIzveide3D(this);
    const auto teksts = [this](const char* k) {
        return static_cast<QLineEdit*>(Lauki.value(QLatin1String(k)))->text();
    };
    d->NodalasGNOS = teksts("GNOS");
    d->NodalasISPARENT = m_rinda.value("ISPARENT").toInt64();
    d->edRindaNo->setText(teksts("RINDA"));
    d->edRindaLidz->setText(teksts("RINDA"));
    d->edSekcijaNo->setText(teksts("SEKCIJA"));
    d->edSekcijaLidz->setText(teksts("SEKCIJA"));
    d->edStavsNo->setText(teksts("STAVS"));
    d->edStavsLidz->setText(teksts("STAVS"));
    d->showModal();
}

void Tn_departEdit::btNewNodaluGrupaClick() {
    if (edJaunaGrupa->text().isEmpty()) {
        ui::msg().show(TranslateLine(objectName(), QStringLiteral("btNewNodaluGrupaClick"),
                                     QStringLiteral("Nav ievadīts nodaļu grupas nosaukums !!!")));
        return;
    }
    auto* i = new QListWidgetItem(edJaunaGrupa->text().trimmed(), NodaluGrupas);
    i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
    i->setCheckState(Qt::Checked);
    edJaunaGrupa->clear();
}

void Tn_departEdit::SaglabatN_PRGRUPClick() {
    db::Connection& c = *MainFormDati->ZOVADE_DB;
    NodalasRinda r = m_rinda;
    for (auto it = Lauki.cbegin(); it != Lauki.cend(); ++it)
        if (NodalasKolonnas().contains(it.key()) &&
            DepLauks(it.value()->property("depVeids").toInt()) != DepLauks::Lasams)
            r.insert(it.key(), depVertiba(it.value()));
    r.insert("ISMASINA", ISMASINA->currentData().toLongLong());
    static const char* const zinas[] = {
        "Nav ievadīts nodaļas nosaukums !!!", "Iepirkuma cena nevar būt par pārdošanas cenu !!!",
        "Zovade cena nevar būt lielāka par 16 !!!", "Atkārtojas 3 D Rinda, Sekcija un stāvs !!!"};
    const int kluda = NodalasParbaude(c, r, NodalasISN);
    if (kluda != 0) {
        ui::msg().show(TranslateLine(objectName(), QStringLiteral("SaglabatN_PRGRUPClick%1").arg(kluda),
                                     QString::fromUtf8(zinas[kluda - 1])));
        if (kluda == 2 || kluda == 3) Lauki.value(QStringLiteral("IEPCENANRPRECKLAS"))->setFocus();
        return;
    }
    QStringList atzimetas;
    for (int i = 0; i < NodaluGrupas->count(); ++i)
        if (NodaluGrupas->item(i)->checkState() == Qt::Checked) atzimetas << NodaluGrupas->item(i)->text();
    r.insert("GRUPA", NodaluGrupuTeksts(atzimetas));
    r.insert("KASESAPAR", KASESAPAR->currentIndex());
    NodalasISN = NodalasSaglabat(c, r, NodalasISN, MainFormDati->LietotajaVards);
    m_rinda = r;
    accept();
}

Tn_departEdit* CreateN_departEdit(QWidget* owner) {
    static Tn_departEdit* n_departEdit = nullptr;
    return ui::getOrCreate(n_departEdit, owner);
}
