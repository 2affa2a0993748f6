. "$dir/../../data/watch/fixture.sh"
