// Keeps the library non-empty until its first files land.
namespace {
[[maybe_unused]] int commonPlaceholder = 0;
}
