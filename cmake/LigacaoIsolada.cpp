// The program of a library linked whole and alone: it builds only while every object of the
// library finds what it calls in the libraries below it.
int main() { return 0; }
