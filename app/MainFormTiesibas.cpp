/*
 * Turns the logged-in user's rights into enabled and disabled menu items and tool buttons.
 * IestatitTiesibas first closes the items in kTiesibuKodi, then opens those whose code the user's
 * rights grant, so the table is what ties a code to its actions. Iespejot keeps the right on the
 * action itself as a property, apart from the enabled state, and TiesibasAtlauj reads it back. For
 * ADMIN the whole pass is skipped.
 */
#include "app/DatuModulis.h"
#include "app/MainForm.h"
#include "common/data/Tiesibas.h"
#include <QAction>

namespace {

// Property holding the right alone; isEnabled() cannot stand in for it, since an allowed item may
// still be disabled through zovadePieejams.
const char* const kTiesibas = "zovadeTiesibas";

struct TiesibuKods {
    // Compared as text, not as a number: some codes hold signs, such as "!0", and leading zeros
    // count.
    const char* kods;
    const char* izvelne;
    const char* poga; // null when the right has no tool button
};

// In the order AtlautPecKoda tests them; a right may open more than one item.
const TiesibuKods kTiesibuKodi[] = {
    {"00", "Zovade1", "btZovadeUnGrupas"},
    {"01", "Klienti1", "btKlienti"},
    {"02", "Klientugrupas1", nullptr},
    {"03", "NodaasNoliktavas1", nullptr},
    {"04", "Sertifikti1", nullptr},
    {"05", "Bankas1", nullptr},
    {"06", "Muitasdeklarcijas1", nullptr},
    {"07", "Licences1", nullptr},
    {"08", "Valtas1", nullptr},
    {"09", "Atlaides1", nullptr},
    {"10", "Aenti1", nullptr},
    {"49", "Papildusgrupa11", nullptr},
    {"37", "Papildusgrupas21", nullptr},
    {"38", "Papildusgrupas31", nullptr},
    {"45", "Autotransportsunoferi1", nullptr},
    {"!0", "Veikalutkli1", nullptr},
    {"11", "Pavadzmjureistrcija1", "btSanemsana"},
    {"12", "Apmaksa1", "btApmaksa"},
    {"13", "Prvietoana1", "SpParvietosana"},
    {"14", "Prcenoana1", "btParcenosana"},
    {"15", "Preuatlikumi1", "btInventarizacija"},
    {"16", "MenuAtgriezana1", "btAtgriezsana"},
    {"17", "Pasutijumi1", "btPasutijumi"},
    {"18", "Pavadzmjuizrakstana1", "SpIzrakstisana"},
    {"19", "Atskaitesparprecm1", "SpPrecuAtskaites"},
    {"20", "Atskaitesparklientiem1", "spAtskKlienti"},
    {"21", "Atskaitesparpavadzmm1", "spAtskPavadzimes"},
    {"22", "Apmaksuunprvietoanasatskaites1", "spAtskApmaksasParv"},
    {"23", "Specilsstatistikasatskaites1", "spSpecStatistika"},
    {"24", "Saemanaspavadzmes1", nullptr},
    {"25", "Izrakstanaspavadzmes1", nullptr},
    {"26", "Atgrieanaspavadzmes1", nullptr},
    {"27", "Prcenoanasakti1", nullptr},
    {"28", "Apmaksas1", nullptr},
    {"29", "Inventarizcijasdati1", nullptr},
    {"39", "Pastjumi1", nullptr},
    {"40", "Tekoieatlikumi1", nullptr},
    {"41", "Izdartsopercijas1", nullptr},
    {"30", "Sistmasiestdana1", nullptr},
    // the rates it edits are system settings
    {"30", "ApkelpesUzturanasprocenti1", nullptr},
    {"31", "Paizmaksaspieirana1", nullptr},
    {"32", "Uzkasesunsvaruapartiem1", nullptr},
    {"33", "UzQUIVOfinansuuzskaitessistmu1", nullptr},
    {"34", "Lietotjutiesbas1", nullptr},
    {"35", "Tekooatlikumuaprins1", nullptr},
    {"42", "Periodubloana1", nullptr},
    {"46", "Formuredaktors1", nullptr},
    {"47", "Projektufinansuvadba1", "spProjekti"},
    {"!(", "Infopanelis1", "btInfoPanelis"},
    {"50", "Preusaraksts1", nullptr},
    {"52", "PreuKlientumaia1", nullptr},
    {"53", "Preuatlikumuizldzinananoinventarizcijas1", nullptr},
    {"58", "Klientusaraksts1", nullptr},
    {"60", "Opercijuprotokoladzana1", nullptr},
    {"62", "Izrakstanaspavadzmesgalvas1", nullptr},
    {"63", "Prvietoanaspavadzmes1", nullptr},
    {"65", "WWWlietotjutiesbas1", nullptr},
    {"66", "ONLINEdatusinhronizcija1", nullptr},
    {"67", "oferuReisupieirana1", nullptr},
    {"68", "Datuarhivana1", nullptr},
    {"69", "Datukopanaarattranu1", nullptr},
    {"73", "UzPASUTDBF1", nullptr},
    {"74", "NoBRENVOpastjumuvaila1", nullptr},
    {"75", "emailizstanaklientiem1", nullptr},
    {"76", "Akcijuautoprcenoana1", nullptr},
    {"77", "Saglabtoaiuplatumudzana1", nullptr},
    {"94", "Klientupapildusgrupa1", nullptr},
    {"95", "Klientusarakstsarstruktrvienbm1", nullptr},
    {"51", "BrNodausaraksts1", nullptr},
    {"96", "UzNielsenFTP1", nullptr},
    {"97", "DatuapmaiaarWWW", nullptr},
    {"!%", "PastjumusaemananoEdisoft1", nullptr},
    {"!&", "PastjumudatuapmaiaarTelemaa1", nullptr},
    {"99", "Lietotjuuzdevumi1", nullptr},
    {"!)", "Preurealizcijadienugriezum1", nullptr},
    {"!*", "Realizcijaunatgrieztspaprecm1", nullptr},
    {"!3", "Brutopeaprecmnodaugriezum1", nullptr},
    {"!6", "Rubexautomtiskieprocesi1", nullptr},
    {"!7", "DatueksportsTOPformt1", nullptr},
    {"!8", "Preuaprite1", nullptr},
    {"!=", "Equinoxdatuapmaia1", nullptr},
    {"!>", "BrNeielastszovade1", nullptr},
    {"!V", "WooCommerceWWWveikalus", nullptr},
    {"!X", "FacepalmWWW", nullptr},
    {"!Y", "ShopifyWWW", nullptr},
    {"54", "DatuapmaiaarETop1", nullptr},
    {"61", "Lokalizcija1", nullptr},
    {"70", "Etieuplauktuzmjuformuredaktorsnodausarakstam1", nullptr},
    {"90", "DatuapmaiaarD3651", nullptr},
    {"91", "DatuapmaiaarVIA3L1", nullptr},
    {"92", "DatuapmaiaERiniXMLformt1", nullptr},
};

} // namespace

bool TMainForm::TiesibasAtlauj(const QAction* a) {
    const QVariant v = a->property(kTiesibas);
    // No property means allowed: Iespejot has not run on the action, as for ADMIN or for an item
    // outside the table.
    return !v.isValid() || v.toBool();
}

// Enabling needs both the right and zovadePieejams. With the right granted and zovadePieejams
// false or not set, the item stays disabled but TiesibasAtlauj still answers true.
void TMainForm::Iespejot(QAction* a, bool tiesibas) {
    // Lets callers pass the result of Item without testing it for null.
    if (!a) return;
    a->setProperty(kTiesibas, tiesibas);
    a->setEnabled(tiesibas && a->property("zovadePieejams").toBool());
}

// The order matters: closing after granting would wipe the grants. As the loop only adds rights,
// two entries with one code open it if either has the letter.
void TMainForm::IestatitTiesibas() {
    // Exact, case-sensitive match; any other name goes through the table.
    if (MainFormDati->LietotajaVards == QLatin1String("ADMIN")) return;
    AizliegtVisu();
    // Only a capital T counts; an entry without it leaves its items as AizliegtVisu set them.
    for (const TiesibuIeraksts& e : TiesibuIeraksti(MainFormDati->LietotajaTiesibas))
        if (e.burti.contains(QLatin1Char('T'))) AtlautPecKoda(e.kods);
    IespejotApaksizvelnes();
}

// Walks the same table as AtlautPecKoda, so a new row is both closed and grantable with no other
// change.
void TMainForm::AizliegtVisu() {
    for (const TiesibuKods& k : kTiesibuKodi) {
        Iespejot(Item(QString::fromLatin1(k.izvelne)), false);
        if (k.poga) Iespejot(Item(QString::fromLatin1(k.poga)), false);
    }
    // No right shows it: only ADMIN reaches it.
    if (QAction* a = Item(QStringLiteral("PrestashopWWW"))) a->setVisible(false);
}

// Goes through the whole table without stopping at the first match, because a code can repeat:
// "30" opens both Sistmasiestdana1 and ApkelpesUzturanasprocenti1. A row with a button opens two
// actions, as "01" does with Klienti1 and btKlienti. An unknown code changes nothing.
void TMainForm::AtlautPecKoda(const QString& kods) {
    for (const TiesibuKods& k : kTiesibuKodi) {
        if (kods != QLatin1String(k.kods)) continue;
        Iespejot(Item(QString::fromLatin1(k.izvelne)), true);
        if (k.poga) Iespejot(Item(QString::fromLatin1(k.poga)), true);
    }
}
