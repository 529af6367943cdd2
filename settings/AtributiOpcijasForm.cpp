/*
 * Edits a list of name and code pairs that is held as a single text. Teksts is the only master
 * copy: AtributuOpcijas cuts it into entries with their positions, Atjaunot shows them, and adding
 * or deleting changes the text and then rebuilds the list. List rows therefore match the parsed
 * entries index for index, and deletion relies on that.
 */
#include "settings/AtributiOpcijasForm.h"

#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// In "|Krāsa:12||Izmērs:7|" the first entry starts at 0 and its closing "|" is at 9, giving name
// "Krāsa", code "12", length 10; the second starts at 10 and is also 10 long.
std::vector<AtributaOpcija> AtributuOpcijas(const QString& teksts) {
    std::vector<AtributaOpcija> r;
    int i = 0;
    while (i < teksts.size()) {
        const int sakums = i;
        // The opening "|" is optional, so "A:1|B:2|" also reads as two entries.
        if (teksts[i] == QLatin1Char('|')) ++i;
        const int beigas = int(teksts.indexOf(QLatin1Char('|'), i));
        // Text after the last "|" has no closing separator and yields no entry.
        if (beigas < 0) break;
        const QString ieraksts = teksts.mid(i, beigas - i);
        const int kols = int(ieraksts.indexOf(QLatin1Char(':')));
        AtributaOpcija o;
        // The first ":" divides name from code. An entry without one is all name, with an empty
        // code.
        o.nosaukums = kols < 0 ? ieraksts : ieraksts.left(kols);
        o.kods = kols < 0 ? QString() : ieraksts.mid(kols + 1);
        o.sakums = sakums;
        // Counts from the entry's own opening "|" to its closing one, so cutting out this range
        // leaves the neighbours whole.
        o.garums = beigas + 1 - sakums;
        r.push_back(o);
        i = beigas + 1;
    }
    return r;
}

QString AtributaRinda(const AtributaOpcija& o) {
    // Padding never shortens: a name over 52 characters is shown in full and pushes the code
    // column to the right.
    return o.nosaukums.leftJustified(52) + QStringLiteral(" | ") + o.kods.leftJustified(5);
}

TAtributiOpcijas::TAtributiOpcijas(QWidget* owner) : ui::Form(owner, QStringLiteral("AtributiOpcijas")) {
    setWindowTitle(QStringLiteral("Atribūti un opcijas"));
    auto* v = new QVBoxLayout(this);
    shList = new QListWidget(this);
    shList->setObjectName(QStringLiteral("shList"));
    // the padded columns line up only in a font of one width
    shList->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    shList->setMinimumSize(560, 260);
    v->addWidget(shList, 1);
    auto* f = new QFormLayout;
    // Creates the two edits and sets the member pointers, so it has to come before the loop that
    // copies those pointers into its label list.
    ui::addFields(this, {{&edNosaukums, "edNosaukums", ui::FieldKind::Text, "Nosaukums"},
                         {&edKods, "edKods", ui::FieldKind::Text, "Kods"}});
    for (auto [vards, teksts, lauks] :
         {std::tuple{"Label1", "Nosaukums", edNosaukums}, std::tuple{"Label2", "Kods", edKods}}) {
        auto* l = new QLabel(QString::fromUtf8(teksts), this);
        l->setObjectName(QString::fromLatin1(vards));
        l->setBuddy(lauks);
        f->addRow(l, lauks);
    }
    v->addLayout(f);
    auto* pogas = new QHBoxLayout;
    const auto poga = [&](QPushButton*& b, const char* vards, const char* teksts) {
        b = new QPushButton(QString::fromUtf8(teksts), this);
        b->setObjectName(QString::fromLatin1(vards));
        // In a dialog, Enter in an edit would otherwise press an auto-default button.
        b->setAutoDefault(false);
        pogas->addWidget(b);
    };
    poga(btPievienotAdresi, "btPievienotAdresi", "Pievienot");
    poga(btDzestAdresi, "btDzestAdresi", "Dzēst");
    pogas->addStretch(1);
    poga(btClose, "btClose", "Aizvērt");
    v->addLayout(pogas);
    connect(btPievienotAdresi, &QPushButton::clicked, this, [this] { btPievienotAdresiClick(); });
    connect(btDzestAdresi, &QPushButton::clicked, this, [this] { btDzestAdresiClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    TranslateForm(this);
}

// Runs on every activation too, so anything typed but not yet added is dropped then.
void TAtributiOpcijas::Atjaunot() {
    shList->clear();
    for (const AtributaOpcija& o : AtributuOpcijas(Teksts))
        shList->addItem(AtributaRinda(o));
    edNosaukums->clear();
    edKods->clear();
}

void TAtributiOpcijas::btPievienotAdresiClick() {
    const QString nosaukums = edNosaukums->text(), kods = edKods->text();
    // Each check shows its message, puts the focus on the field at fault and returns with Teksts
    // unchanged.
    if (nosaukums.isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("n_projekts"), QStringLiteral("SaglabatN_PRGRUPClick1"),
                                     QStringLiteral("Nav ievadīts nosaukums !!!")));
        edNosaukums->setFocus();
        return;
    }
    if (kods.isEmpty()) {
        ui::msg().show(TranslateLine(objectName(), QStringLiteral("btPievienotAdresiClick1"),
                                     QStringLiteral("Nav ievadīts kods !!!")));
        edKods->setFocus();
        return;
    }
    // the list's own separators would make the entry read back as another
    for (QLineEdit* e : {edNosaukums, edKods})
        if (e->text().contains(QLatin1Char('|')) || e->text().contains(QLatin1Char(':'))) {
            ui::msg().show(
                TranslateLine(objectName(), QStringLiteral("btPievienotAdresiClick2"),
                              QStringLiteral("Nosaukumā un kodā nedrīkst būt simboli \"|\" un \":\" !!!")));
            e->setFocus();
            return;
        }
    // Every entry brings both of its separators, so two neighbours meet as "||". Adding Izmērs
    // with 7 to "|Krāsa:12|" gives "|Krāsa:12||Izmērs:7|". Existing names are not compared, so a
    // repeated one becomes an entry of its own.
    Teksts += QLatin1Char('|') + nosaukums + QLatin1Char(':') + kods + QLatin1Char('|');
    Atjaunot();
}

void TAtributiOpcijas::btDzestAdresiClick() {
    const int rinda = shList->currentRow();
    const std::vector<AtributaOpcija> opcijas = AtributuOpcijas(Teksts);
    // The index tests must stay in front: with no row selected currentItem() is null, and the
    // short circuit keeps it from being used.
    if (rinda < 0 || rinda >= int(opcijas.size()) || shList->currentItem()->text().trimmed().isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick1"),
                                     QStringLiteral("Nav datu, ko dzēst !!!")));
        return;
    }
    const AtributaOpcija& o = opcijas[size_t(rinda)];
    // Removal goes by position, not by name, so of two equal entries just the selected one goes.
    // Deleting row 1 of "|Krāsa:12||Izmērs:7|" cuts 10 characters from position 10 and leaves
    // "|Krāsa:12|".
    Teksts.remove(o.sakums, o.garums);
    // The cut shifts the positions of later entries, so the list is built again from the new text.
    Atjaunot();
}
