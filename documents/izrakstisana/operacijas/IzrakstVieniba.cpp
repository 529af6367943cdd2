/*
 * Chains the open units of each thread through izrTekosaVieniba and m_arejais, innermost first.
 */
#include "documents/izrakstisana/operacijas/IzrakstVieniba.h"

namespace {
thread_local IzrVieniba* izrTekosaVieniba = nullptr;
}

IzrVieniba::IzrVieniba(db::Connection& c) : m_s(c), m_arejais(izrTekosaVieniba) {
    izrTekosaVieniba = this;
}

IzrVieniba::~IzrVieniba() {
    if (izrTekosaVieniba == this) izrTekosaVieniba = m_arejais;
}

void IzrVieniba::commit() {
    m_s.commit();
    // Restored before the loop below, so that IzrZurnalet reaches the outer unit or writes at once
    // instead of refilling this one.
    izrTekosaVieniba = m_arejais;
    std::vector<std::function<void()>> rindas;
    rindas.swap(m_rindas);
    for (auto& r : rindas)
        IzrZurnalet(std::move(r));
}

void IzrZurnalet(std::function<void()> rakstit) {
    if (izrTekosaVieniba)
        izrTekosaVieniba->m_rindas.push_back(std::move(rakstit));
    else
        rakstit();
}
