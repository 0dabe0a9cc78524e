namespace app {
void CommandLinePlaceholder() {}
}  // namespace app
