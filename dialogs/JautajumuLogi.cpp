/*
 * Builds small modal question windows and keeps their answers in fields that the caller reads
 * after the showing. Constructors lay out the widgets and wire buttons that store an answer, where
 * there is one, and end the window with done(). The Radit functions at the end hand out the
 * windows through the file-scope pointers, so an answer stays in its window until something clears
 * it. The certificate and repricing windows also work on the database, through the connection
 * passed to their accessor.
 */
#include "dialogs/JautajumuLogi.h"
#include "common/atlase/IzvelesSaraksti.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/AtlasesTaustini.h"
#include "dialogs/SavienojumaPieeja.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* jautajumaPoga(QWidget* f, const QString& nosaukums, const QString& teksts) {
    auto* b = new QPushButton(teksts, f);
    b->setObjectName(nosaukums);
    return b;
}

QString pzSkaitsAtslega() {
    return reg::root() + QStringLiteral("\\IzrakstOrder");
}

// One slot per kind of window, null at the start. The object is reused by later openers, so state
// that belongs to one call has to be set again each time.
TArtikulaIzvele* ArtikulaIzvele = nullptr;
TGetDatNoLidz* GetDatNoLidz = nullptr;
TGetPZSkaits* GetPZSkaits = nullptr;
TIMEIIevads* IMEIIevads = nullptr;
TParcenJautajums* ParcenJautajums = nullptr;

} // namespace

// ---- article column

TArtikulaIzvele::TArtikulaIzvele(QWidget* owner) : ui::Form(owner, QStringLiteral("ArtikulaIzvele")) {
    setWindowTitle(QStringLiteral("Artikula izvēle"));
    cmbNumurs = new QComboBox(this);
    cmbNumurs->setObjectName(QStringLiteral("cmbNumurs"));
    cmbNumurs->setEditable(true);
    cmbNumurs->addItems({"1", "2", "3", "4", "5", "6"});
    cmbNumurs->setCurrentText(QStringLiteral("1"));
    btOK = jautajumaPoga(this, QStringLiteral("btOK"), QStringLiteral("OK"));
    auto* l = new QHBoxLayout(this);
    l->addWidget(cmbNumurs);
    l->addWidget(btOK);
    connect(btOK, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    AtlasesTaustini::uzEnter(cmbNumurs, [this] { done(QDialog::Accepted); });
    UzstaditFontu(this);
    TranslateForm(this, false);
}

int TArtikulaIzvele::Izvele(QWidget* popupParent) {
    return showModal(popupParent);
}

// Read from the editable text, not from the list index, so a number outside the listed six comes
// back as typed.
int TArtikulaIzvele::Numurs() const {
    return cmbNumurs->currentText().trimmed().toInt();
}

// ---- period

TGetDatNoLidz::TGetDatNoLidz(QWidget* owner) : ui::Form(owner, QStringLiteral("GetDatNoLidz")) {
    setWindowTitle(QStringLiteral("Laika periods"));
    auto* grupa = new QGroupBox(QStringLiteral("Laika periods"), this);
    DatumsNo = new QDateEdit(grupa);
    DatumsNo->setObjectName(QStringLiteral("DatumsNo"));
    DatumsLidz = new QDateEdit(grupa);
    DatumsLidz->setObjectName(QStringLiteral("DatumsLidz"));
    for (QDateEdit* d : {DatumsNo, DatumsLidz}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    auto* g = new QHBoxLayout(grupa);
    g->addWidget(DatumsNo);
    g->addWidget(DatumsLidz);
    btAtskaite = jautajumaPoga(this, QStringLiteral("btAtskaite"), QStringLiteral("Atskaite"));
    btNedrukat = jautajumaPoga(this, QStringLiteral("btNedrukat"), QStringLiteral("Nedrukāt"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(grupa);
    auto* p = new QHBoxLayout;
    p->addWidget(btAtskaite);
    p->addWidget(btNedrukat);
    l->addLayout(p);
    connect(btAtskaite, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    // Rejected alone would look the same as a dismissed window; the flag tells the caller that
    // printing was refused on purpose.
    connect(btNedrukat, &QPushButton::clicked, this, [this] {
        Nedrukat = true;
        done(QDialog::Rejected);
    });
    UzstaditFontu(this);
    TranslateForm(this, false);
}

int TGetDatNoLidz::Izvele(QWidget* popupParent) {
    // Without this, a refusal from the previous report would still read as true after this one is
    // accepted. The two dates are left as the caller or the last showing set them.
    Nedrukat = false;
    return showModal(popupParent);
}

// ---- number of copies

TGetPZSkaits::TGetPZSkaits(QWidget* owner) : ui::Form(owner, QStringLiteral("GetPZSkaits")) {
    setWindowTitle(QStringLiteral("P/Z skaits"));
    auto* uzraksts = new QLabel(QStringLiteral("Pavadzīmju skaits"), this);
    shLabelCount = new QLineEdit(QStringLiteral("1"), this);
    shLabelCount->setObjectName(QStringLiteral("shLabelCount"));
    btNedrukat = jautajumaPoga(this, QStringLiteral("btNedrukat"), QStringLiteral("Nedrukāt"));
    auto* l = new QHBoxLayout(this);
    l->addWidget(uzraksts);
    l->addWidget(shLabelCount);
    l->addWidget(btNedrukat);
    AtlasesTaustini::uzEnter(shLabelCount, [this] { done(QDialog::Accepted); });
    connect(btNedrukat, &QPushButton::clicked, this, [this] {
        Nedrukat = true;
        done(QDialog::Rejected);
    });
    reg::RegKey k;
    if (k.openKey(pzSkaitsAtslega(), false)) shLabelCount->setText(k.readString(QStringLiteral("PZSkaits")));
    UzstaditFontu(this);
    TranslateForm(this, false);
}

// The number is saved when the window object is destroyed, not at each showing. shLabelCount can
// still be read here because QWidget deletes its children in the base destructor, after this body.
// The catch matters: a destructor is noexcept by default, so an escaping registry error would end
// the program.
TGetPZSkaits::~TGetPZSkaits() {
    try {
        reg::RegKey k;
        if (k.openKey(pzSkaitsAtslega(), true))
            k.writeString(QStringLiteral("PZSkaits"), shLabelCount->text());
    } catch (const reg::Error&) {
        // a settings file that cannot be written only loses the remembered number
    }
}

int TGetPZSkaits::Izvele(QWidget* popupParent) {
    Nedrukat = false;
    return showModal(popupParent);
}

// ---- certificates

TIMEIIevads::TIMEIIevads(QWidget* owner, db::Connection& c)
    : ui::Form(owner, QStringLiteral("IMEIIevads")), Savienojums(&c) {
    setWindowTitle(QStringLiteral("Sertifikātu (IMEI) ievads"));
    SarakstsMemo = new QPlainTextEdit(this);
    SarakstsMemo->setObjectName(QStringLiteral("SarakstsMemo"));
    btSave = jautajumaPoga(this, QStringLiteral("btSave"), QStringLiteral("Saglabāt"));
    btClose = jautajumaPoga(this, QStringLiteral("btClose"), QStringLiteral("Aizvērt"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(SarakstsMemo);
    auto* p = new QHBoxLayout;
    p->addStretch();
    p->addWidget(btSave);
    p->addWidget(btClose);
    l->addLayout(p);
    connect(btSave, &QPushButton::clicked, this, [this] {
        try {
            // Checked first because SertifikatuAtslegas adds unknown numbers to the database. On
            // refusal the window stays open with the typed lines intact, so nothing has to be
            // entered again.
            PrasitTiesibas(Ievaditajs, Veids, Darbiba::Jauns);
        } catch (const TiesibuAtteikums& e) {
            ui::msg().show(e.message());
            return;
        }
        Sertifikati = SertifikatuAtslegas(*Savienojums, Rindas());
        QStringList teksti;
        for (qint64 k : Sertifikati)
            teksti << QString::number(k);
        // From here the memo holds keys instead of the typed numbers, so Rindas() after an
        // accepted showing returns keys as text, in the order of Sertifikati. Lines "A1", "" and
        // "B2" with the keys 17 and 42 leave "17" and "42".
        SarakstsMemo->setPlainText(teksti.join(QLatin1Char('\n')));
        done(QDialog::Accepted);
    });
    connect(btClose, &QPushButton::clicked, this, [this] {
        SarakstsMemo->clear();
        done(QDialog::Rejected);
    });
    UzstaditFontu(this);
    TranslateForm(this, false);
}

// Empty lines are kept: an empty memo gives a list with one empty string, not an empty list.
QStringList TIMEIIevads::Rindas() const {
    return SarakstsMemo->toPlainText().split(QLatin1Char('\n'));
}

int TIMEIIevads::Izvele(QWidget* popupParent) {
    SarakstsMemo->clear();
    Sertifikati.clear();
    SarakstsMemo->setFocus();
    return showModal(popupParent);
}

// ---- repricing question

TParcenJautajums::TParcenJautajums(QWidget* owner, db::Connection& c)
    : ui::Form(owner, QStringLiteral("ParcenJautajums")), Savienojums(&c) {
    setWindowTitle(QStringLiteral("Pārcenošanas jautājums"));
    shLabel1 = new QLabel(this);
    shLabel1->setObjectName(QStringLiteral("shLabel1"));
    shLabel2 = new QLabel(this);
    shLabel2->setObjectName(QStringLiteral("shLabel2"));
    cmbParcenVeids = new QComboBox(this);
    cmbParcenVeids->setObjectName(QStringLiteral("cmbParcenVeids"));
    cmbParcenVeids->setEditable(true);
    auto* l = new QVBoxLayout(this);
    l->addWidget(shLabel1);
    l->addWidget(shLabel2);
    auto* veids = new QHBoxLayout;
    veids->addWidget(new QLabel(QStringLiteral("Pārcenošanas/Akcijas veids :"), this));
    veids->addWidget(cmbParcenVeids);
    l->addLayout(veids);
    // Ties each button to the flag it raises. "Nepārcenot" has none, so its answer is Accepted
    // with all six flags false. Pogas is filled in row order, so moving a row also moves its
    // button there.
    struct {
        const char *nosaukums, *teksts;
        bool TParcenJautajums::*karogs;
    } pogas[] = {
        {"btParcenot", "Pārcenot", &TParcenJautajums::Parcenot},
        {"btParcenotVisas", "Pārcenot visās nodaļās", &TParcenJautajums::ParcenotVisas},
        {"btNeparcenot", "Nepārcenot", nullptr},
        {"btNeparcenotNevienu", "Nepārcenot nevienā nodaļā", &TParcenJautajums::NeparcenotNevienu},
        {"btParcenotTikaiSanem", "Pārcenot tikai saņemšanas nodaļā", &TParcenJautajums::ParcenotTikaiSanem},
        {"btParcenotTikaiNodCenu", "Pārcenot visās nodaļās tikai nodaļas cenu",
         &TParcenJautajums::ParcenotTikaiNodCenu},
        {"btParrekinatKlasif", "Pārrēķināt preču saraksta cenu pēc algoritma",
         &TParcenJautajums::ParrekinatKlasif},
    };
    for (const auto& p : pogas) {
        QPushButton* b = jautajumaPoga(this, QString::fromLatin1(p.nosaukums), QString::fromUtf8(p.teksts));
        l->addWidget(b);
        Pogas.push_back(b);
        // The member pointer is copied because pogas is a local array, gone before a click can
        // arrive.
        const auto karogs = p.karogs;
        connect(b, &QPushButton::clicked, this, [this, karogs] {
            if (karogs) this->*karogs = true;
            done(QDialog::Accepted);
        });
    }
    UzstaditFontu(this);
    TranslateForm(this, false);
}

void TParcenJautajums::Sagatavot() {
    // The buttons set flags but do not clear them, so without this reset an earlier answer would
    // stand beside the new one.
    Parcenot = ParcenotVisas = NeparcenotNevienu = ParcenotTikaiSanem = ParcenotTikaiNodCenu =
        ParrekinatKlasif = false;
    // clear() also empties the edit field, and the first addItem selects its row, so the text is
    // saved here and put back last. With "Ziema" typed and a list starting with "Atlaide", the box
    // shows "Ziema" again, even if no row has it; an empty box stays empty.
    const QString teksts = cmbParcenVeids->currentText();
    cmbParcenVeids->clear();
    db::Query q(*Savienojums,
                QStringLiteral("SELECT DISTINCT AKCIJAS_VEIDS FROM O_PARCPV ORDER BY AKCIJAS_VEIDS"));
    q.open();
    for (; !q.eof(); q.next())
        cmbParcenVeids->addItem(q.field(0).asString());
    cmbParcenVeids->setCurrentText(teksts);
}

int TParcenJautajums::Izvele(QWidget* popupParent) {
    Sagatavot();
    return showModal(popupParent);
}

QString TParcenJautajums::ParcenVeids() const {
    return cmbParcenVeids->currentText();
}

TArtikulaIzvele* RaditArtikulaIzvele(QWidget* owner) {
    return ui::getOrCreate(ArtikulaIzvele, owner);
}
TGetDatNoLidz* RaditGetDatNoLidz(QWidget* owner) {
    return ui::getOrCreate(GetDatNoLidz, owner);
}
TGetPZSkaits* RaditGetPZSkaits(QWidget* owner) {
    return ui::getOrCreate(GetPZSkaits, owner);
}
// User and document kind are replaced at every call because the save button checks the right with
// them; they must be in place before Izvele.
TIMEIIevads* RaditIMEIIevads(QWidget* owner, db::Connection& c, const Lietotajs& l, RakstitajaVeids veids) {
    TIMEIIevads* f = ArSavienojumu(IMEIIevads, owner, c);
    f->Ievaditajs = l;
    f->Veids = veids;
    return f;
}
TParcenJautajums* RaditParcenJautajums(QWidget* owner, db::Connection& c) {
    return ArSavienojumu(ParcenJautajums, owner, c);
}
