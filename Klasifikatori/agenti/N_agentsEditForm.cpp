#include "Klasifikatori/agenti/N_agentsEditForm.h"
#include "Klasifikatori/agenti/AgentiDati.h"
#include "Klasifikatori/koki/KartesLauki.h"
#include "common/data/Izskats.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "platform/db/Query.h"
#include "platform/ui/Messages.h"
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const KartesKolonna agentaKolonnas[] = {
    {"GNOS", "Nosaukums", KartesLauks::Teksts},
    {"KODS", "Kods", KartesLauks::Teksts},
    {"MAIL", "e-mail adrese", KartesLauks::Teksts},
    {"TELEFONS", "Telefons", KartesLauks::Teksts},
    {"VARDS_UZV", "Vārds, uzvārds", KartesLauks::Teksts},
    {"TELEF_LINIJA", "Iekš. līnijas Nr", KartesLauks::Teksts},
    {"BLOKETS", "Aģents bloķēts", KartesLauks::ChkTF},
    {"MANAGER", "Aģentu menedžeris", KartesLauks::ChkTF},
    {"NEPILA_LAIKA_DARB", "Nepilna laika darbinieks", KartesLauks::ChkTF},
    {"BONUSA_PROC", "Bonusa %", KartesLauks::Skaitlis},
    {"STUNDAS_LIKME", "Stundas likme", KartesLauks::Skaitlis},
};

} // namespace

Tn_agentsEdit::Tn_agentsEdit(QWidget* owner)
    : TKlasifikatoraKarte(owner, QStringLiteral("n_agentsEdit"), QStringLiteral("Dati par aģentu")) {
    pgLappuses = new QTabWidget(this);
    pgLappuses->setObjectName(QStringLiteral("pgLappuses"));
    auto* anketa = new QWidget(pgLappuses);
    auto* forma = new QFormLayout(anketa);
    pievienotLaukus(forma, anketa, agentaKolonnas);
    Lauki.value(QStringLiteral("GNOS"))->setObjectName(QStringLiteral("edGNOS"));
    ISMASINA = new QComboBox(anketa);
    ISMASINA->setObjectName(QStringLiteral("ISMASINA"));
    forma->addRow(QStringLiteral("Šoferis :"), ISMASINA);
    AMATS = new QComboBox(anketa);
    AMATS->setObjectName(QStringLiteral("AMATS"));
    AMATS->setEditable(true);
    forma->addRow(QStringLiteral("Amats"), AMATS);
    STRADA_NO = new QDateEdit(anketa);
    STRADA_NO->setObjectName(QStringLiteral("STRADA_NO"));
    STRADA_NO->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    forma->addRow(QStringLiteral("Darbā stāšanās datums"), STRADA_NO);
    btPieejamasNodalas = new QPushButton(QStringLiteral("Pieejamās nodaļas"), anketa);
    btPieejamasNodalas->setObjectName(QStringLiteral("btPieejamasNodalas"));
    connect(btPieejamasNodalas, &QPushButton::clicked, this, [this] { btPieejamasNodalasClick(); });
    forma->addRow(btPieejamasNodalas);
    pgLappuses->addTab(anketa, QStringLiteral("Anketas dati"));
    m_saturs->addWidget(pgLappuses);
    if (MainFormDati && MainFormDati->ZOVADE_DB) TranslateForm(this);
}

void Tn_agentsEdit::created() {
    UzstaditFontu(this);
}

void Tn_agentsEdit::FormShow() {
    ensureCreated();
    db::Connection& c = *MainFormDati->ZOVADE_DB;
    pgLappuses->setCurrentIndex(0);
    ISMASINA->clear();
    {
        db::Query q(c, QStringLiteral("SELECT ISN, GNOS, VALSTS_NR, VADITAJS FROM N_MASINA ORDER BY GNOS"));
        for (q.open(); !q.eof(); q.next())
            ISMASINA->addItem(q.field(1).asString().trimmed() + QLatin1Char(' ') +
                                  q.field(2).asString().trimmed() + QLatin1Char(' ') + q.field(3).asString(),
                              q.field(0).asInt64());
    }
    if (AgentaISN != 0) {
        m_rinda = KokaRindaNolasit(c, QStringLiteral("N_AGENTS"), AgentaISN);
    } else {
        m_rinda = KokaRinda();
        m_rinda.insert("ISMASINA", 1);
        m_rinda.insert("STRADA_NO", QDate::currentDate());
    }
    raditLaukus();
    ISMASINA->setCurrentIndex(ISMASINA->findData(m_rinda.value("ISMASINA").toInt64()));
    STRADA_NO->setDate(m_rinda.value("STRADA_NO").toDateTime().date());
    AMATS->clear();
    AMATS->addItems(AgentuAmati(c));
    AMATS->setCurrentText(m_rinda.value("AMATS").toString());
    obligatsNosaukums();
}

void Tn_agentsEdit::SaglabatN_PRGRUPClick() {
    if (lauks(QStringLiteral("GNOS")).isEmpty()) {
        ui::msg().show(TranslateLine(objectName(), QStringLiteral("SaglabatN_PRGRUPClick"),
                                     QStringLiteral("Nav ievadīts aģenta nosaukums !!!")));
        return;
    }
    KokaRinda r = m_rinda;
    nolasitLaukus(r);
    r.insert("ISMASINA", ISMASINA->currentIndex() >= 0 ? db::Value(ISMASINA->currentData().toLongLong())
                                                       : m_rinda.value("ISMASINA"));
    r.insert("AMATS", AMATS->currentText());
    r.insert("STRADA_NO", STRADA_NO->date());
    AgentaISN = AgentaSaglabat(*MainFormDati->ZOVADE_DB, r, AgentaISN, MainFormDati->LietotajaVards);
    m_rinda = r;
    accept();
}

void Tn_agentsEdit::btPieejamasNodalasClick() {
    TNodaluAtlasePieAgenta* d = CreateNodaluAtlasePieAgenta(this);
    d->ALTAUTASNODALAS = m_rinda.value("ALTAUTASNODALAS").toString();
    d->Aizpildit();
    if (d->showModal() == QDialog::Accepted) m_rinda.insert("ALTAUTASNODALAS", d->ALTAUTASNODALAS);
}

Tn_agentsEdit* CreateN_agentsEdit(QWidget* owner) {
    static Tn_agentsEdit* n_agentsEdit = nullptr;
    return ui::getOrCreate(n_agentsEdit, owner);
}

TNodaluAtlasePieAgenta::TNodaluAtlasePieAgenta(QWidget* owner)
    : ui::Form(owner, QStringLiteral("NodaluAtlasePieAgenta")) {
    setWindowTitle(QStringLiteral("Iespējamo nodaļu atlase"));
    auto* l = new QVBoxLayout(this);
    chkAtlasNodalas = new QListWidget(this);
    chkAtlasNodalas->setObjectName(QStringLiteral("chkAtlasNodalas"));
    l->addWidget(chkAtlasNodalas);
    btAizvert = new QPushButton(QStringLiteral("Aizvērt"), this);
    btAizvert->setObjectName(QStringLiteral("btAizvert"));
    connect(btAizvert, &QPushButton::clicked, this, [this] { AizvertClick(); });
    l->addWidget(btAizvert);
    if (MainFormDati && MainFormDati->ZOVADE_DB) TranslateForm(this);
}

void TNodaluAtlasePieAgenta::created() {
    UzstaditFontu(this);
}

void TNodaluAtlasePieAgenta::Aizpildit() {
    chkAtlasNodalas->clear();
    const QList<qint64> atzimetas = PieejamoNodaluAtslegas(ALTAUTASNODALAS);
    db::Query q(*MainFormDati->ZOVADE_DB,
                QStringLiteral(
                    "SELECT ISN, GNOS FROM N_DEPART WHERE FLAG_3D IS NULL OR FLAG_3D <> 'T' ORDER BY GNOS"));
    for (q.open(); !q.eof(); q.next()) {
        auto* i = new QListWidgetItem(q.field(1).asString(), chkAtlasNodalas);
        i->setData(Qt::UserRole, q.field(0).asInt64());
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(atzimetas.contains(q.field(0).asInt64()) ? Qt::Checked : Qt::Unchecked);
    }
}

void TNodaluAtlasePieAgenta::AizvertClick() {
    QList<qint64> atslegas;
    // each item carries its own key, so two departments of one name stay apart
    for (int i = 0; i < chkAtlasNodalas->count(); ++i)
        if (chkAtlasNodalas->item(i)->checkState() == Qt::Checked)
            atslegas << chkAtlasNodalas->item(i)->data(Qt::UserRole).toLongLong();
    ALTAUTASNODALAS = PieejamoNodaluTeksts(atslegas);
    accept();
}

TNodaluAtlasePieAgenta* CreateNodaluAtlasePieAgenta(QWidget* owner) {
    static TNodaluAtlasePieAgenta* NodaluAtlasePieAgenta = nullptr;
    return ui::getOrCreate(NodaluAtlasePieAgenta, owner);
}
