. "$dir/../../data/watch/check-restored.sh"
