#include "documents/pasutijumi/apstrade/GetNumursSerijaForm.h"

#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "platform/core/Error.h"
#include "platform/db/Connection.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Kludas.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TGetNumursSerija* GetNumursSerija = nullptr;

TGetNumursSerija* RaditGetNumursSerija(QWidget* owner, TMainFormDati& dati) {
    const bool jauns = !GetNumursSerija;
    ui::getOrCreate(GetNumursSerija, owner, dati);
    if (jauns) TranslateForm(GetNumursSerija);
    return GetNumursSerija;
}

TGetNumursSerija::TGetNumursSerija(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("GetNumursSerija")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pavadzīmes sākuma numurs un sērija"));
    auto* lay = new QGridLayout(this);
    rdPZNumursNo = new ui::RadioGroup(
        this, QStringLiteral("rdPZNumursNo"), QStringLiteral("Pavadzīmes numuru no :"),
        {QStringLiteral("Pavadzīmes sākuma numurs :"), QStringLiteral("Ņemt numuru no pasūtījuma"),
         QStringLiteral("Ņemt numuru no izrakstīšanas :"), QStringLiteral("No nodaļas 1. numura"),
         QStringLiteral("No nodaļas 2. numura")});
    rdPZNumursNo->setItemIndex(0);
    lay->addWidget(rdPZNumursNo, 0, 0, 5, 1);
    auto lauks = [&](QLineEdit*& e, const char* vards, const char* uzraksts, int rinda, int kol) {
        ui::addFields(this, {{&e, vards}});
        if (uzraksts) {
            auto* l = new QLabel(QString::fromUtf8(uzraksts), this);
            l->setObjectName(QString::fromLatin1(vards) + QStringLiteral("Label"));
            l->setBuddy(e);
            lay->addWidget(l, rinda, kol);
        }
        lay->addWidget(e, rinda, kol + 1);
    };
    lauks(edNumurs1, "edNumurs1", nullptr, 0, 0);
    lauks(edSerija, "edSerija", "sērija :", 0, 2);
    lauks(edNumurs2, "edNumurs2", nullptr, 2, 0);
    btOK = new QPushButton(QStringLiteral("&Apstiprināt"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    lay->addWidget(btOK, 5, 0, 1, 4, Qt::AlignRight);
    connect(btOK, &QPushButton::clicked, this, [this] {
        btOK->setFocus();
        accept();
    });
    connect(edSerija, &QLineEdit::editingFinished, this, [this] { SerijaMainita(); });
    PZNumursSerija n;
    NolasitPZNumursSerija(n, true);
    rdPZNumursNo->setItemIndex(n.avots >= 0 && n.avots <= 4 ? n.avots : 0);
    UzstaditFontu(this);
}

namespace {

// The series' next number as the sales register proposes it, for an empty entry or a whole number the
// series holds already; one typed past them, or one that is no whole number, stays as it is.
QString gnPiedavatais(db::Connection& c, const QString& teksts, QString& serija, bool jaunakaSerija) {
    bool ok = true;
    const QString t = teksts.trimmed();
    int tek = t.isEmpty() ? 0 : t.toInt(&ok);
    if (!ok) return teksts;
    const PZNumurs n = PZSkaititajaNumurs(c, tek, serija, jaunakaSerija);
    serija = n.Serija;
    return n.Numurs;
}

} // namespace

void TGetNumursSerija::activated() {
    PZNumursSerija n = Ievaditais();
    NolasitPZNumursSerija(n, false);
    db::Connection& c = *Sesija.ZOVADE_DB;
    // each activation proposes again; only a number it changed is its proposal, not one the clerk typed
    const auto piedavat = [&](QString& numurs, QString& piedavatais, bool jaunakaSerija) {
        const QString bija = numurs;
        numurs = gnPiedavatais(c, numurs, n.serija, jaunakaSerija);
        if (numurs != bija) piedavatais = numurs;
    };
    // a workstation that never numbered a waybill continues the newest one's series, as the register
    // does, filled in once a showing: a series the clerk emptied stays so
    piedavat(n.numurs1, m_piedavatais1, !m_raditsPiedavats);
    m_raditsPiedavats = true;
    piedavat(n.numurs2, m_piedavatais2, false);
    edSerija->setText(n.serija);
    edNumurs2->setText(n.numurs2);
    edNumurs1->setText(n.numurs1);
}

void TGetNumursSerija::SerijaMainita() {
    // a proposed number follows the series; one the clerk typed stays
    QString s = edSerija->text();
    db::Connection& c = *Sesija.ZOVADE_DB;
    if (edNumurs1->text() == m_piedavatais1) {
        m_piedavatais1 = gnPiedavatais(c, QString(), s, false);
        edNumurs1->setText(m_piedavatais1);
    }
    if (edNumurs2->text() == m_piedavatais2) {
        m_piedavatais2 = gnPiedavatais(c, QString(), s, false);
        edNumurs2->setText(m_piedavatais2);
    }
}

PZNumursSerija TGetNumursSerija::Ievaditais() const {
    PZNumursSerija n;
    n.avots = qMax(0, rdPZNumursNo->itemIndex());
    n.numurs1 = edNumurs1->text();
    n.serija = edSerija->text();
    n.numurs2 = edNumurs2->text();
    return n;
}

void TGetNumursSerija::done(int r) {
    m_raditsPiedavats = false;
    m_piedavatais1.clear();
    m_piedavatais2.clear();
    try {
        SaglabatPZNumursSerija(Ievaditais());
    } catch (const core::Error& e) {
        // an unwritable settings file must not keep the dialog open
        MyErrorHandle(Sesija, QStringLiteral("TGetNumursSerija::FormClose"), e.message(), e.detail());
    }
    ui::Form::done(r);
}

bool TGetNumursSerija::Jautat(PZNumursSerija& n) {
    const bool ok = showModal() == QDialog::Accepted;
    n = Ievaditais();
    return ok;
}
