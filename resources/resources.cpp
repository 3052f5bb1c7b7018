// The resources are compiled in by the build; this unit gives the library a
// body of its own.
namespace vell_resources {
int linked = 0;
}
